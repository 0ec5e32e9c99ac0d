/*
 * Writes mode and map together, each at its Field index: (2, 0) becomes "2#SAVE-VALUE#0".
 */
#include "persistence/SurvivalChoice.hpp"

namespace nw {

void SurvivalChoice::writeWhole(int gameMode, int map) const {
    std::vector<std::string> fields(2);
    fields[Field::gameMode] = SaveFile::formatInt(gameMode);
    fields[Field::map] = SaveFile::formatInt(map);
    file_.writeWhole(fields);
}

}  // namespace nw

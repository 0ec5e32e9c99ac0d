/*
 * Places the language and chapter by their Field indexes and writes both as a whole file.
 */
#include "persistence/GameSave.hpp"

namespace nw {

void GameSave::writeWhole(int language, int chapter) const {
    std::vector<std::string> fields(2);
    fields[Field::language] = SaveFile::formatInt(language);
    fields[Field::scene_inicial] = SaveFile::formatInt(chapter);
    file_.writeWhole(fields);
}

}  // namespace nw

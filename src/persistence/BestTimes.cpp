#include "persistence/BestTimes.hpp"

#include "persistence/SaveFile.hpp"

namespace nw {

int BestTimes::slotFor(int gameMode) { return gameMode == 1 ? 1 : gameMode == 0 ? 0 : 2; }

float BestTimes::update(const std::string& path, int gameMode, float finalTime) {
    const SaveFile file(path);
    const std::size_t slot = static_cast<std::size_t>(slotFor(gameMode));
    if (!file.exists()) {
        std::vector<std::string> fields{"0", "0", "0"};
        fields[slot] = SaveFile::formatDecimal(finalTime);
        file.writeWhole(fields);
        return finalTime;
    }
    auto fields = file.readFields();
    if (slot >= fields.size())
        throw SaveFileError(path + " has " + std::to_string(fields.size()) + " field(s), field " +
                            std::to_string(slot) + " is missing");
    const float stored = SaveFile::parseDecimal(fields[slot]);
    float best = stored;
    if (stored == 0.0f || stored > finalTime) {
        fields[slot] = SaveFile::formatDecimal(finalTime);
        best = finalTime;
    }
    file.writeWhole(fields);
    return best;
}

}  // namespace nw

/*
 * Maps a game mode to one of three decimal fields and keeps the lowest time in each. update
 * rereads an existing file on every call, changes at most one field and writes them all back.
 */
#include "persistence/BestTimes.hpp"

namespace nw {

std::size_t BestTimes::slotFor(int gameMode) {
    return gameMode == 1   ? Field::record_map1_normal
           : gameMode == 0 ? Field::record_map1_explore
                           : Field::record_map1_difficult;
}

BestTimes::Times BestTimes::read() const {
    Times t;
    t.record_map1_explore = file_.readDecimal(Field::record_map1_explore);
    t.record_map1_normal = file_.readDecimal(Field::record_map1_normal);
    t.record_map1_difficult = file_.readDecimal(Field::record_map1_difficult);
    return t;
}

float BestTimes::update(int gameMode, float finalTime) const {
    const std::size_t slot = slotFor(gameMode);
    if (!file_.exists()) {
        std::vector<std::string> fields{"0", "0", "0"};
        fields[slot] = SaveFile::formatDecimal(finalTime);
        file_.writeWhole(fields);
        return finalTime;
    }
    auto fields = file_.readFields();
    // Checked before indexing, since a short file would otherwise be read past the end of the
    // vector.
    if (slot >= fields.size())
        throw SaveFileError(file_.path() + " has " + std::to_string(fields.size()) + " field(s), field " +
                            std::to_string(slot) + " is missing");
    float stored = 0.0f;
    try {
        stored = SaveFile::parseDecimal(fields[slot]);
    } catch (const SaveFileError& e) {
        // Adds the path and field number to the parser's message.
        throw SaveFileError(file_.path() + " field " + std::to_string(slot) + ": " + e.what());
    }
    float best = stored;
    // With 90 stored, 80 replaces it and 100 does not; an equal time keeps the stored text.
    if (stored == 0.0f || stored > finalTime) {
        fields[slot] = SaveFile::formatDecimal(finalTime);
        best = finalTime;
    }
    file_.writeWhole(fields);
    return best;
}

}  // namespace nw

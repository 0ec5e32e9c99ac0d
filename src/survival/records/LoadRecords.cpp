/*
 * Turns the three stored times of map 1 into display texts, then activates the labels that show
 * them. Each field is read separately, so one bad field does not cost the others.
 */
#include "survival/records/LoadRecords.hpp"

#include "engine/Engine.hpp"
#include "persistence/BestTimes.hpp"
#include "survival/RunTime.hpp"

namespace nw {

void LoadRecords::ReadFile() {
    const BestTimes times(engine().paths());
    const std::size_t fields[] = {BestTimes::Field::record_map1_explore, BestTimes::Field::record_map1_normal,
                                  BestTimes::Field::record_map1_difficult};
    // Paired by index with fields above, so both lists must keep the same order.
    std::string* shown[] = {&record_map1_explore, &record_map1_normal, &record_map1_difficult};
    // A missing file is not an error: the texts keep the zero-time form and nothing is logged.
    const bool stored = times.exists();
    std::string unreadable;
    for (std::size_t i = 0; i < 3; ++i) {
        *shown[i] = formatRecord(0.0f);
        if (!stored) continue;
        try {
            *shown[i] = formatRecord(times.readField(fields[i]));
        } catch (const SaveFileError& e) {
            // Failures are joined with "; " so that up to three bad fields still make one log
            // line.
            unreadable += (unreadable.empty() ? "" : "; ") + std::string(e.what());
        }
    }
    if (!unreadable.empty()) engine().log().write("LoadRecords: " + unreadable);
}

void LoadRecords::start() {
    // Has to finish before the activations below, since each label copies its text once on awake.
    ReadFile();
    text_record_map1_explore->setActive(true);
    text_record_map1_normal->setActive(true);
    text_record_map1_difficult->setActive(true);
}

}  // namespace nw

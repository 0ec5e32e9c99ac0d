#pragma once
// "/timerecords.txt": the best survival time of each difficulty in seconds, a decimal field each,
// "0" meaning none yet. The file does not exist until the first won run.
#include <cstddef>

#include "engine/Paths.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class BestTimes final {
public:
    static constexpr const char* kName = "/timerecords.txt";
    struct Field {
        static constexpr std::size_t record_map1_explore = 0;
        static constexpr std::size_t record_map1_normal = 1;
        static constexpr std::size_t record_map1_difficult = 2;
    };
    struct Times {
        float record_map1_explore = 0.0f;
        float record_map1_normal = 0.0f;
        float record_map1_difficult = 0.0f;
    };

    explicit BestTimes(const Paths& paths) : file_(paths.persistent(kName)) {}

    // The field of a difficulty: Normal 1, Explore 0, anything else 2.
    static std::size_t slotFor(int gameMode);

    // Readers look first: a missing file is the normal state before the first won run.
    bool exists() const { return file_.exists(); }
    // Throws on a missing file, a short one or a time that is not a number.
    Times read() const;
    // One field (a Field::), throwing the same way: a reader can keep the fields that do read.
    float readField(std::size_t field) const { return file_.readDecimal(field); }
    // Keeps the faster of the stored time and finalTime (a stored 0 always gives way), writes the file
    // (creating it with "0" in the other fields when missing) and returns the best time.
    float update(int gameMode, float finalTime) const;

private:
    SaveFile file_;
};

}  // namespace nw

#pragma once
// "/timerecords.txt": the best survival time of each difficulty, "0" meaning none yet.
#include <string>

namespace nw {

struct BestTimes {
    // The slot of a difficulty: Normal 1, Explore 0, anything else 2.
    static int slotFor(int gameMode);
    // Keeps the faster of the stored time and finalTime (a stored 0 always gives way), writes the file
    // (creating it with "0" in the other slots when missing) and returns the best time.
    static float update(const std::string& path, int gameMode, float finalTime);
};

}  // namespace nw

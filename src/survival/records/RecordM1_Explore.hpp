#pragma once
// Map 1's best time in Explore.
#include "survival/records/RecordDisplay.hpp"

namespace nw {

class RecordM1_Explore final : public RecordDisplay {
public:
    RecordM1_Explore() : RecordDisplay(&LoadRecords::record_map1_explore) {}
};

}  // namespace nw

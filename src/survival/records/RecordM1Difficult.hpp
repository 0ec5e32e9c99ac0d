#pragma once
// Map 1's best time in Difficult.
#include "survival/records/RecordDisplay.hpp"

namespace nw {

class RecordM1Difficult final : public RecordDisplay {
public:
    RecordM1Difficult() : RecordDisplay(&LoadRecords::record_map1_difficult) {}
};

}  // namespace nw

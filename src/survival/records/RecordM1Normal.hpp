#pragma once
// Map 1's best time in Normal.
#include "survival/records/RecordDisplay.hpp"

namespace nw {

class RecordM1Normal final : public RecordDisplay {
public:
    RecordM1Normal() : RecordDisplay(&LoadRecords::record_map1_normal) {}
};

}  // namespace nw

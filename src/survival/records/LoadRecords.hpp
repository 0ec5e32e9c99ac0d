#pragma once
// Reads the three best times of map 1 at start-up, then shows the objects that display them. A time
// of 0, a missing file or one that cannot be read shows "--:--".
#include <string>

#include "engine/GameObject.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class LoadRecords final : public Component {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;
    std::string record_map1_explore, record_map1_normal, record_map1_difficult;
    Ref<GameObject> text_record_map1_explore, text_record_map1_normal, text_record_map1_difficult;

    void references(References& r) const override {
        r.need("text_record_map1_explore", text_record_map1_explore);
        r.need("text_record_map1_normal", text_record_map1_normal);
        r.need("text_record_map1_difficult", text_record_map1_difficult);
    }

    void start() override;
    // Fills the three display texts. A malformed file is one log line and "--:--" for what it lacks.
    void ReadFile();
};

}  // namespace nw

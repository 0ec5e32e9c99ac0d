#pragma once
// A caption of the records screen, by id: 0 "MAP 1:", 1 "EXPLORE", 2 "DIFFICULT", 3 "MAP 2:",
// 4 "BACK". Any other id, or a language that is neither, keeps the scene's text.
#include <cstdint>

#include "engine/Ui.hpp"
#include "survival/records/LoadLanguage.hpp"

namespace nw {

class TextsRecords final : public Component {
public:
    Ref<LoadLanguage> language_loader;
    std::int32_t id = 0;
    Ref<Text> text;

    void references(References& r) const override {
        r.need("language_loader", language_loader).need("text", text);
    }

    void awake() override;
};

}  // namespace nw

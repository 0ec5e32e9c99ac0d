#pragma once
// Chapter 3's ending: the basement cable's "Fix" button moves the story to chapter 4.
#include "engine/Ui.hpp"
#include "persistence/SaveFile.hpp"
#include "story/Variables.hpp"
#include "text/Language.hpp"

namespace nw {

class ButtonCable final : public Component {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;

    Ref<LanguageSource> language;
    Ref<Text> button_text;
    void references(References& r) const override {
        r.need("language", language).need("button_text", button_text);
    }

    void awake() override;
    void Arreglar();
};

}  // namespace nw

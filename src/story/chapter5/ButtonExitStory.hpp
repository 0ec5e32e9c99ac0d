#pragma once
// The end screen's exit: asks for an interstitial and goes back to the menu without waiting for it.
#include <cstdint>

#include "engine/Ui.hpp"
#include "platform/AdMediation.hpp"
#include "text/Language.hpp"

namespace nw {

class ButtonExitStory final : public Component {
public:
    Ref<LanguageSource> variables;
    std::int32_t language = 0;
    Ref<Text> button_text;
    void references(References& r) const override {
        r.need("variables", variables).need("button_text", button_text);
    }
    AdMediation* ads = nullptr;  // optional: without ads the exit still works

    void awake() override;
    void start() override;
    void ExitGame();
};

}  // namespace nw

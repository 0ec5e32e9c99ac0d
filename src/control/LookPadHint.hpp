#pragma once
// Shows the look pad's area faintly, with a line saying what it is for, until the player first uses
// it, and again while a finger is on it; otherwise the pad is invisible, as the view needs.
#include "control/TouchField.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class LookPadHint final : public Component {
public:
    static constexpr float kShownAlpha = 0.07f, kHeldAlpha = 0.05f;

    Ref<TouchField> pad;
    Ref<Image> area;              // the pad's own picture
    Ref<Text> label;              // "Drag here to look around"
    Ref<LanguageSource> language;  // optional: English without it

    void references(References& r) const override {
        r.need("pad", pad).need("area", area).need("label", label).may("language", language);
    }
    void start() override;
    void update() override;

private:
    bool used_ = false;
};

}  // namespace nw

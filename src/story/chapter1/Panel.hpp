#pragma once
// The "Move camera" hint: stays until the player first puts a finger (or the mouse) down after it
// appeared.
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class Panel final : public Component {
public:
    Ref<Text> text;
    Ref<LanguageSource> language;
    void references(References& r) const override { r.need("text", text).need("language", language); }

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    int touchesBefore_ = 0;  // a finger already down when the hint appeared is not a new touch
};

}  // namespace nw

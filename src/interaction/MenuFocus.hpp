#pragma once
// Walking a screen's buttons without a pointer: the arrow keys or a gamepad's d-pad move a focus
// highlight over the buttons shown, Enter or the gamepad's A press the one in focus, B backs out. The focus starts
// on the first key pressed, so a mouse or touch player never sees it. It rests while a screen opened
// over it is shown.
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Ui.hpp"

namespace nw {

class MenuFocus final : public Component {
public:
    static constexpr glm::vec4 kFocusTint{1.0f, 0.78f, 0.35f, 1.0f};

    std::vector<Ref<GameObject>> roots;  // the buttons under these, in hierarchy order
    std::vector<Ref<GameObject>> over;   // while one of these is shown, the keys are its screen's
    std::vector<Ref<Button>> backs;      // gamepad B (or Escape) presses the first of these shown

    bool runsWhilePaused() const override { return true; }
    void update() override;
    void onDisable() override;  // the highlight goes with the screen

private:
    std::vector<Button*> buttons() const;
    void focus(Button* b);
    void pressNow(const Ref<Button>& b);
    Ref<Button> focused_;
    glm::vec4 focusedColor_{1.0f};
};

}  // namespace nw

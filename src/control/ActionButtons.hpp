#pragma once
// The action buttons' one place and the keys that press them. Every prompt's button ("Take pill",
// "Open door" ...) shows at the same spot, clear of the stick and of the look pad; two shown at once
// stack upwards instead of covering each other. E, Enter or a gamepad's A press the lowest one shown
// (the one a prompt just offered); B or Escape-free closing keys press a shown close button (the
// diary's, a note's).
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Input.hpp"
#include "engine/Ui.hpp"

namespace nw {

class ActionButtons final : public Component {
public:
    std::vector<Ref<Button>> actions;  // in the order placed
    std::vector<Ref<Button>> closers;  // close a note or the diary
    glm::vec2 place{-140.0f, 84.0f};   // the lowest button's centre: canvas units from the bottom middle
    float spacing = 104.0f;            // from one stacked button's centre to the next

    void update() override;
    void lateUpdate() override;  // after this frame's prompts showed or hid their buttons

    static bool interactDown(const Input& in);
    static bool closeDown(const Input& in);

private:
    static bool shown(const Ref<Button>& b);
    void press(Button& b);
};

}  // namespace nw

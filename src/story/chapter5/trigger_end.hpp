#pragma once
// Chapter 5's end volume: shows the end screen, takes the controls away and resets the story to
// chapter 1. It loads no scene; the end screen stays until its exit button.
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class trigger_end final : public Component {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;

    Ref<GameObject> end_screen, button_exit, joystick, touchscreen, button_instagram, button_twitter,
        icon_instagram, icon_twitter, button_review;
    void references(References& r) const override {
        r.need("end_screen", end_screen)
            .need("button_exit", button_exit)
            .need("joystick", joystick)
            .need("touchscreen", touchscreen)
            .need("button_instagram", button_instagram)
            .need("button_twitter", button_twitter)
            .need("icon_instagram", icon_instagram)
            .need("icon_twitter", icon_twitter)
            .need("button_review", button_review);
    }

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nw

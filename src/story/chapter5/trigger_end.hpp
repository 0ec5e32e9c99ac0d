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

    void onTriggerEnter(Collider& other) override;
};

}  // namespace nw

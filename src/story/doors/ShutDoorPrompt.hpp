#pragma once
// A door prompt that offers its button only while the door is not standing open: a door the story
// swings open (or that a scene leaves open) shows no "Open door", and shows it again once slammed.
#include "engine/Animator.hpp"
#include "interaction/PromptTrigger.hpp"

namespace nw {

class ShutDoorPrompt : public PromptTrigger {
protected:
    bool mayShow() const override {
        const Animator* a = gameObject().getComponent<Animator>();  // the prompt sits on its door
        return !a || !a->getBool("open") || a->getBool("close");
    }
};

}  // namespace nw

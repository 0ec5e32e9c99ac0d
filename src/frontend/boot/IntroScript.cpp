#include "frontend/boot/IntroScript.hpp"

#include "engine/Engine.hpp"
#include "persistence/GameSave.hpp"

namespace nw {

void IntroScript::start() { timeLeft = kBootSeconds; }

void IntroScript::update() {
    timeLeft -= deltaTime();
    if (timeLeft >= 0.0f || left_) return;
    left_ = true;  // the load happens at the end of this frame; ask once
    const bool saved = GameSave(engine().paths()).exists();
    engine().loadScene(saved ? "Menu" : "Language");
}

}  // namespace nw

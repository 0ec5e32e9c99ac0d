#include "survival/menu/LoadingScreenSurvival.hpp"

#include "engine/Engine.hpp"

namespace nw {

void LoadingScreenSurvival::awake() {
    text_diary->setActive(true);
    text_loading->setActive(true);
}

void LoadingScreenSurvival::update() {
    timeLeft = timeLeft - deltaTime();
    // Asked again every frame until the scene changes; only map 0 exists.
    if (timeLeft < 0.0f && variables->map == 0) engine().loadScene("Survival_1");
}

}  // namespace nw

#pragma once
#include "engine/GameObject.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"

namespace nw {

// Covers the menu for twelve seconds with the loading picture and the hint message, then starts the run.
class LoadingScreenSurvival final : public Component {
public:
    float timeLeft = 12.0f;
    Ref<GameObject> text_diary;
    Ref<VariablesMenuSurvival> variables;
    Ref<GameObject> text_loading;

    void references(References& r) const override {
        r.need("text_diary", text_diary).need("variables", variables).need("text_loading", text_loading);
    }

    void awake() override;
    void update() override;
};

}  // namespace nw

#pragma once
// Chapter 4's ending: black 5 s after the answer, chapter 5 at 10 s.
#include "engine/GameObject.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class FinalAnimation final : public Component {
public:
    static constexpr float kBlackSeconds = 5.0f;
    static constexpr float kEndSeconds = 10.0f;
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;

    Ref<GameObject> blackscreen_final;
    float contador = 0.0f;
    bool blackscreen_off = true;

    void update() override;
};

}  // namespace nw

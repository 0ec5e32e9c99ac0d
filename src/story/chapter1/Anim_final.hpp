#pragma once
// Chapter 1's ending: the final black overlay 4.5 s after the last call is answered, chapter 2 at 10.5 s.
#include "engine/GameObject.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class Anim_final final : public Component {
public:
    static constexpr float kBlackSeconds = 4.5f;
    static constexpr float kEndSeconds = 10.5f;
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;

    Ref<GameObject> blackscreen_final;
    float contador = 0.0f;

    void update() override;
};

}  // namespace nw

#pragma once
// Chapter 2's ending, on the black screen that "Sleep" shows: chapter 3 five seconds later.
#include "engine/Component.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class FinishScene2 final : public Component {
public:
    static constexpr float kEndSeconds = 5.0f;
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;

    float contador = 0.0f;

    void update() override;
};

}  // namespace nw

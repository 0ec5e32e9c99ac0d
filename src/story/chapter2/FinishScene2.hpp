#pragma once
// Chapter 2's ending, on the black screen that "Sleep" shows: chapter 3 five seconds later.
#include "engine/Component.hpp"
#include "persistence/SaveFile.hpp"
#include "story/ChapterEnding.hpp"

namespace nw {

class FinishScene2 final : public ChapterEnding {
public:
    static constexpr float kEndSeconds = 5.0f;

    FinishScene2() : ChapterEnding(2, "Scene_3", kEndSeconds) {}
};

}  // namespace nw

/*
 * Gives ChapterEnding the chapter, next scene and end time, and adds the black screen on the way
 * there.
 */
#pragma once
// Chapter 4's ending: black 5 s after the answer, chapter 5 at 10 s.
#include "engine/GameObject.hpp"
#include "persistence/SaveFile.hpp"
#include "story/ChapterEnding.hpp"

namespace nw {

class FinalAnimation final : public ChapterEnding {
public:
    static constexpr float kBlackSeconds = 5.0f;
    static constexpr float kEndSeconds = 10.0f;

    Ref<GameObject> blackscreen_final;
    void references(References& r) const override { r.need("blackscreen_final", blackscreen_final); }
    bool blackscreen_off = true;

    FinalAnimation() : ChapterEnding(4, "Scene_5", kEndSeconds) {}

protected:
    void onTheWay() override {
        // At 4.9 s this returns; the first call at 5.0 s or later shows the screen, and the
        // cleared flag stops repeats.
        if (contador < kBlackSeconds || !blackscreen_off) return;
        blackscreen_final->setActive(true);
        blackscreen_off = false;
    }
};

}  // namespace nw

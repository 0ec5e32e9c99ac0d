#pragma once
// Chapter 1's ending: the final black overlay 4.5 s after the last call is answered, chapter 2 at 10.5 s.
#include "engine/GameObject.hpp"
#include "persistence/SaveFile.hpp"
#include "story/ChapterEnding.hpp"

namespace nw {

class Anim_final final : public ChapterEnding {
public:
    static constexpr float kBlackSeconds = 4.5f;
    static constexpr float kEndSeconds = 10.5f;

    Ref<GameObject> blackscreen_final;
    void references(References& r) const override { r.need("blackscreen_final", blackscreen_final); }

    Anim_final() : ChapterEnding(1, "Scene_2", kEndSeconds) {}

protected:
    void onTheWay() override {
        if (contador >= kBlackSeconds) blackscreen_final->setActive(true);
    }
};

}  // namespace nw

#pragma once
// The story's loading screen: shows the diary text, and 12 seconds later loads the saved chapter, or
// (a chapter out of range, a save that cannot be read) logs why once and returns to the menu.
#include "engine/GameObject.hpp"
#include "interaction/FrameTimer.hpp"

namespace nw {

class LoadingScreen final : public CountdownTimer {
public:
    static constexpr float kLoadingSeconds = 12.0f;
    static constexpr int kChapters = 5;

    Ref<GameObject> text_diary;

    void references(References& r) const override {
        CountdownTimer::references(r);
        r.need("text_diary", text_diary);
    }

    LoadingScreen() : CountdownTimer(kLoadingSeconds) {}
    void awake() override;

private:
    void onTime() override;

    bool requested_ = false;
};

}  // namespace nw

#pragma once
// The story's loading screen: shows the diary text, and 12 seconds later loads the saved chapter.
#include "engine/GameObject.hpp"

namespace nw {

class LoadingScreen final : public Component {
public:
    static constexpr float kLoadingSeconds = 12.0f;
    static constexpr int kChapters = 5;

    float timeLeft = kLoadingSeconds;
    Ref<GameObject> text_diary;

    void awake() override;
    void update() override;

private:
    bool requested_ = false;  // the load happens at the end of the frame; ask once
};

}  // namespace nw

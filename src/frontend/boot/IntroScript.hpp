#pragma once
// The boot scene's only behaviour: five seconds, then the menu, or the language choice on a first
// launch. A save that is there but cannot be read is renamed aside and counts as a first launch.
#include "engine/Component.hpp"

namespace nw {

class IntroScript final : public Component {
public:
    static constexpr float kBootSeconds = 5.0f;
    float timeLeft = kBootSeconds;

    void start() override;
    void update() override;

private:
    bool readableSave();
    bool left_ = false;
};

}  // namespace nw

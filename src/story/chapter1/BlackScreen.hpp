#pragma once
// A black overlay that lifts itself one second after it appears.
#include "engine/Component.hpp"

namespace nw {

class BlackScreen final : public Component {
public:
    void awake() override { timeLeft = 1.0f; }
    void update() override;

private:
    float timeLeft = 1.0f;
};

}  // namespace nw

#pragma once
// Watches the screenshot key: Space captures the handler's camera at the screen's current size.
#include "engine/Component.hpp"

namespace nw {

class GameHandler final : public Component {
public:
    static constexpr const char* kKey = "space";
    void update() override;
};

}  // namespace nw

#pragma once
// On the end screen: as it appears, so does the final picture.
#include "engine/GameObject.hpp"

namespace nw {

class End_screen final : public Component {
public:
    Ref<GameObject> text_final;  // the final picture, carrying Text_Final

    void references(References& r) const override { r.need("text_final", text_final); }
    void awake() override { text_final->setActive(true); }
};

}  // namespace nw

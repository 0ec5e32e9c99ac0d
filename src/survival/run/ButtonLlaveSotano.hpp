#pragma once
#include "survival/run/KeyPickupButton.hpp"

namespace nw {

// The basement key: the main door's or the attic's.
class ButtonLlaveSotano final : public LowerKeyPickupButton {
public:
    Ref<GameObject> text_llave_sotano;

protected:
    GameObject& message() const override { return *text_llave_sotano; }
    void takeKey() override;
};

}  // namespace nw

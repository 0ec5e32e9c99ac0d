#pragma once
#include "engine/GameObject.hpp"

namespace nw {

// Puts the run's flashlight in the bathroom (40 %), the storage room (30 %) or the kitchen (30 %), and
// removes the other two places' flashlight and button. Acts once, then goes.
class GeneradorLinterna final : public Component {
public:
    Ref<GameObject> button_take_linterna_trastero, button_take_linterna_banio, button_take_linterna_cocina;
    Ref<GameObject> linterna_trastero, linterna_banio, linterna_cocina;

    void references(References& r) const override {
        r.need("button_take_linterna_trastero", button_take_linterna_trastero);
        r.need("button_take_linterna_banio", button_take_linterna_banio);
        r.need("button_take_linterna_cocina", button_take_linterna_cocina);
        r.need("linterna_trastero", linterna_trastero).need("linterna_banio", linterna_banio);
        r.need("linterna_cocina", linterna_cocina);
    }

    void start() override;
};

}  // namespace nw

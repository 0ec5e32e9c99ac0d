#pragma once
// The prompt of a survival room door: it offers the door's button only until the room is open.
#include <cstdint>

#include "interaction/PromptTrigger.hpp"
#include "survival/run/VariablesPuertas.hpp"

namespace nw {

class RoomDoorPrompt : public PromptTrigger {
public:
    Ref<VariablesPuertas> var_puertas;

    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("var_puertas", var_puertas);
    }

protected:
    explicit RoomDoorPrompt(std::int32_t VariablesPuertas::*opened) : opened_(opened) {}
    bool mayShow() const override { return (*var_puertas).*opened_ == 0; }
    bool mayHide() const override { return (*var_puertas).*opened_ == 0; }

private:
    std::int32_t VariablesPuertas::*opened_;
};

}  // namespace nw

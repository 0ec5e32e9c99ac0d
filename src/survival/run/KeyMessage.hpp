#pragma once
// A survival key message: it names the door the key just taken opens, as drawn for this run.
#include "interaction/FadingMessage.hpp"
#include "survival/run/GenerarLlaves.hpp"

namespace nw {

class KeyMessage : public FadingMessage {
public:
    Ref<GenerarLlaves> generador_llaves;

    void references(References& r) const override {
        FadingMessage::references(r);
        r.need("generador_llaves", generador_llaves);
    }

protected:
    using FadingMessage::FadingMessage;
    // The rows for the drawn code 1, code 0 and any other code, in that order.
    static int rowForCode(std::int32_t code) { return code == 1 ? 0 : code == 0 ? 1 : 2; }
};

}  // namespace nw

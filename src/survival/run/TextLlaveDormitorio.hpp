#pragma once
// The bedroom's key: named by the keys already held. Only when it has gone may the next door open.
#include "interaction/FadingMessage.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class TextLlaveDormitorio final : public FadingMessage {
public:
    Ref<VariablesSurvival> keysHeld;  // the run's holder, whose key flags name the sentence

    void references(References& r) const override {
        FadingMessage::references(r);
        r.need("keysHeld", keysHeld);
    }

    TextLlaveDormitorio() : FadingMessage(MessageId::TextLlaveDormitorio) {}

protected:
    int sentenceRow() override {
        if (keysHeld->llave_trastero == 1) return 0;
        if (keysHeld->llave_salon == 1) return 1;
        return -1;
    }
    void beforeEnd() override { keysHeld->llave_dormitorio = 1; }
};

}  // namespace nw

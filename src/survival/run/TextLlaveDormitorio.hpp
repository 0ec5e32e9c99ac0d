#pragma once
// The bedroom's key: named by the keys already held. Only when it has gone may the next door open.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextLlaveDormitorio final : public SurvivalMessage {
public:
    TextLlaveDormitorio() : SurvivalMessage(MessageId::TextLlaveDormitorio) {}

protected:
    int sentenceRow() override {
        if (variables->llave_trastero == 1) return 0;
        if (variables->llave_salon == 1) return 1;
        return -1;
    }
    void beforeEnd() override { variables->llave_dormitorio = 1; }
};

}  // namespace nw

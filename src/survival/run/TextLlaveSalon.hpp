#pragma once
// The salon's key: attic, storage room or basement.
#include "survival/run/KeyMessage.hpp"

namespace nw {

class TextLlaveSalon final : public KeyMessage {
public:
    TextLlaveSalon() : KeyMessage(MessageId::TextLlaveSalon) {}

protected:
    int sentenceRow() override { return rowForCode(generador_llaves->GetLlaveSalon()); }
};

}  // namespace nw

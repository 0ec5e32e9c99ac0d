#pragma once
// The storage room's key: attic, salon or basement.
#include "survival/run/KeyMessage.hpp"

namespace nw {

class TextLlaveTrastero final : public KeyMessage {
public:
    TextLlaveTrastero() : KeyMessage(MessageId::TextLlaveTrastero) {}

protected:
    int sentenceRow() override { return rowForCode(generador_llaves->GetLlaveTrastero()); }
};

}  // namespace nw

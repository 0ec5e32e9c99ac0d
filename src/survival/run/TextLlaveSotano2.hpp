#pragma once
// The basement's key: the attic key or the main-door key.
#include "survival/run/KeyMessage.hpp"

namespace nw {

class TextLlaveSotano2 final : public KeyMessage {
public:
    TextLlaveSotano2() : KeyMessage(MessageId::TextLlaveSotano2) {}

protected:
    int sentenceRow() override { return generador_llaves->GetLlaveSotano() != 0 ? 0 : 1; }
};

}  // namespace nw

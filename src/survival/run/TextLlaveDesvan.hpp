#pragma once
// The attic's key: the main-door key or the basement key.
#include "survival/run/KeyMessage.hpp"

namespace nw {

class TextLlaveDesvan final : public KeyMessage {
public:
    TextLlaveDesvan() : KeyMessage(MessageId::TextLlaveDesvan) {}

protected:
    int sentenceRow() override { return generador_llaves->GetLlaveDesvan() != 0 ? 0 : 1; }
};

}  // namespace nw

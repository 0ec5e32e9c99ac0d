#pragma once
// The attic door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoDesvan final : public FadingMessage {
public:
    TextCerradoDesvan() : FadingMessage(MessageId::TextCerradoDesvan) {}
};

}  // namespace nw

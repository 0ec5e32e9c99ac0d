#pragma once
// The storage-room door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoTrastero final : public FadingMessage {
public:
    TextCerradoTrastero() : FadingMessage(MessageId::TextCerradoTrastero) {}
};

}  // namespace nw

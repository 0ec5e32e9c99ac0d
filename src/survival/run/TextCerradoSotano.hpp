#pragma once
// The basement door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoSotano final : public FadingMessage {
public:
    TextCerradoSotano() : FadingMessage(MessageId::TextCerradoSotano) {}
};

}  // namespace nw

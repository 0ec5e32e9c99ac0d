#pragma once
// The salon door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoSalon final : public FadingMessage {
public:
    TextCerradoSalon() : FadingMessage(MessageId::TextCerradoSalon) {}
};

}  // namespace nw

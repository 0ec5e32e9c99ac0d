#pragma once
// The main door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_puerta_principal final : public FadingMessage {
public:
    Text_puerta_principal() : FadingMessage(MessageId::Text_puerta_principal) {}
};

}  // namespace nw

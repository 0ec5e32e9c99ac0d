#pragma once
// The player's reminder that the cable must be fixed.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextArreglarCable final : public FadingMessage {
public:
    TextArreglarCable() : FadingMessage(MessageId::TextArreglarCable) {}
};

}  // namespace nw

#pragma once
// Where the flashlight is.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextLinternaArriba final : public FadingMessage {
public:
    TextLinternaArriba() : FadingMessage(MessageId::TextLinternaArriba) {}
};

}  // namespace nw

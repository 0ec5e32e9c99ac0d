#pragma once
// Where the flashlight is.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextLinternaArriba final : public StoryMessage {
public:
    TextLinternaArriba() : StoryMessage(MessageId::TextLinternaArriba) {}
};

}  // namespace nw

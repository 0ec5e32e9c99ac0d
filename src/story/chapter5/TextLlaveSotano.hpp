#pragma once
// The basement key, taken.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextLlaveSotano final : public StoryMessage {
public:
    TextLlaveSotano() : StoryMessage(MessageId::TextLlaveSotano) {}
};

}  // namespace nw

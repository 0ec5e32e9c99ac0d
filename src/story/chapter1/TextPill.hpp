#pragma once
// After the pill: thirst.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextPill final : public StoryMessage {
public:
    TextPill() : StoryMessage(MessageId::TextPill) {}
};

}  // namespace nw

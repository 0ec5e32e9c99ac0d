#pragma once
// After the second pill: back to bed.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextPill2 final : public StoryMessage {
public:
    TextPill2() : StoryMessage(MessageId::TextPill2) {}
};

}  // namespace nw

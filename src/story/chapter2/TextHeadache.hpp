#pragma once
// The headache of the second night.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextHeadache final : public StoryMessage {
public:
    TextHeadache() : StoryMessage(MessageId::TextHeadache) {}
};

}  // namespace nw

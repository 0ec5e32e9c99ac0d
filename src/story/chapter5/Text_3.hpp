#pragma once
// The way out.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_3 final : public StoryMessage {
public:
    Text_3() : StoryMessage(MessageId::Text_3) {}
};

}  // namespace nw

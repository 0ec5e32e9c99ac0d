#pragma once
// The last night begins.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_2 final : public StoryMessage {
public:
    Text_2() : StoryMessage(MessageId::Text_2) {}
};

}  // namespace nw

#pragma once
// The first call.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_telephone_1 final : public StoryMessage {
public:
    Text_telephone_1() : StoryMessage(MessageId::Text_telephone_1) {}
};

}  // namespace nw

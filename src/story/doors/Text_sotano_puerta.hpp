#pragma once
// The abandoned basement's door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_sotano_puerta final : public StoryMessage {
public:
    Text_sotano_puerta() : StoryMessage(MessageId::Text_sotano_puerta) {}
};

}  // namespace nw

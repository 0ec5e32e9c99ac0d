#pragma once
// The storage-room door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_trastero_puerta final : public StoryMessage {
public:
    Text_trastero_puerta() : StoryMessage(MessageId::Text_trastero_puerta) {}
};

}  // namespace nw

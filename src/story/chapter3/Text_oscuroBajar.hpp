#pragma once
// Too dark to go down to the basement.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_oscuroBajar final : public StoryMessage {
public:
    Text_oscuroBajar() : StoryMessage(MessageId::Text_oscuroBajar) {}
};

}  // namespace nw

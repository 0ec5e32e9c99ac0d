#pragma once
// After the glass of water: sleepy.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextVaso final : public StoryMessage {
public:
    TextVaso() : StoryMessage(MessageId::TextVaso) {}
};

}  // namespace nw

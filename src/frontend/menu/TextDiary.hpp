#pragma once
// The hint shown while the story loads.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextDiary final : public StoryMessage {
public:
    TextDiary() : StoryMessage(MessageId::TextDiary) {}
};

}  // namespace nw

#pragma once
// The hint shown while the story loads.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextDiary final : public FadingMessage {
public:
    TextDiary() : FadingMessage(MessageId::TextDiary) {}
};

}  // namespace nw

#pragma once
// Too dark to go down without the flashlight.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextSotanoLinterna final : public FadingMessage {
public:
    TextSotanoLinterna() : FadingMessage(MessageId::TextSotanoLinterna) {}
};

}  // namespace nw

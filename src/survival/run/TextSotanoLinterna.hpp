#pragma once
// Too dark to go down without the flashlight.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextSotanoLinterna final : public SurvivalMessage {
public:
    TextSotanoLinterna() : SurvivalMessage(MessageId::TextSotanoLinterna) {}
};

}  // namespace nw

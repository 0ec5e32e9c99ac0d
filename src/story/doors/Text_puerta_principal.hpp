#pragma once
// The main door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_puerta_principal final : public StoryMessage {
public:
    Text_puerta_principal() : StoryMessage(MessageId::Text_puerta_principal) {}
};

}  // namespace nw

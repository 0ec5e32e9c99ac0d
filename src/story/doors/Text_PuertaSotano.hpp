#pragma once
// The basement door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_PuertaSotano final : public StoryMessage {
public:
    Text_PuertaSotano() : StoryMessage(MessageId::Text_PuertaSotano) {}
};

}  // namespace nw

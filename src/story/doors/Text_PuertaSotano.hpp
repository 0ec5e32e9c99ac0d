#pragma once
// The basement door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_PuertaSotano final : public FadingMessage {
public:
    Text_PuertaSotano() : FadingMessage(MessageId::Text_PuertaSotano) {}
};

}  // namespace nw

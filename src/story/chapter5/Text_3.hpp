#pragma once
// The way out.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_3 final : public FadingMessage {
public:
    Text_3() : FadingMessage(MessageId::Text_3) {}
};

}  // namespace nw

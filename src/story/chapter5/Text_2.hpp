#pragma once
// The last night begins.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_2 final : public FadingMessage {
public:
    Text_2() : FadingMessage(MessageId::Text_2) {}
};

}  // namespace nw

#pragma once
// The first call.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_telephone_1 final : public FadingMessage {
public:
    Text_telephone_1() : FadingMessage(MessageId::Text_telephone_1) {}
};

}  // namespace nw

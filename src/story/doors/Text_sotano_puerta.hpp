#pragma once
// The abandoned basement's door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_sotano_puerta final : public FadingMessage {
public:
    Text_sotano_puerta() : FadingMessage(MessageId::Text_sotano_puerta) {}
};

}  // namespace nw

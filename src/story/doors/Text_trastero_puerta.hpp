#pragma once
// The storage-room door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_trastero_puerta final : public FadingMessage {
public:
    Text_trastero_puerta() : FadingMessage(MessageId::Text_trastero_puerta) {}
};

}  // namespace nw

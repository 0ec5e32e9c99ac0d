#pragma once
// The defeat screen's title.
#include "interaction/OneShotMessage.hpp"

namespace nw {

class TextDerrota final : public OneShotMessage {
public:
    TextDerrota() : OneShotMessage(MessageId::TextDerrota) {}
};

}  // namespace nw

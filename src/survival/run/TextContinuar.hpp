#pragma once
// The continue offer's title.
#include "interaction/OneShotMessage.hpp"

namespace nw {

class TextContinuar final : public OneShotMessage {
public:
    TextContinuar() : OneShotMessage(MessageId::TextContinuar) {}
};

}  // namespace nw

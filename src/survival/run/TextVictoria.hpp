#pragma once
// The victory screen's title.
#include "interaction/OneShotMessage.hpp"

namespace nw {

class TextVictoria final : public OneShotMessage {
public:
    TextVictoria() : OneShotMessage(MessageId::TextVictoria) {}
};

}  // namespace nw

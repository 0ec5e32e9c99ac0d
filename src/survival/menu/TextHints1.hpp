#pragma once
// The hint shown while a survival run loads. It stays until the scene goes. The menu's holder may
// not have started yet when it asks: the holder then reads the save file itself.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextHints1 final : public FadingMessage {
public:
    TextHints1() : FadingMessage(MessageId::TextHints1) {}
};

}  // namespace nw

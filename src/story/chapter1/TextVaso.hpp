#pragma once
// After the glass of water: sleepy.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextVaso final : public FadingMessage {
public:
    TextVaso() : FadingMessage(MessageId::TextVaso) {}
};

}  // namespace nw

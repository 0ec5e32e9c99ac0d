#pragma once
// After the pill: thirst.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextPill final : public FadingMessage {
public:
    TextPill() : FadingMessage(MessageId::TextPill) {}
};

}  // namespace nw

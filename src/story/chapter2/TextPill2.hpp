#pragma once
// After the second pill: back to bed.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextPill2 final : public FadingMessage {
public:
    TextPill2() : FadingMessage(MessageId::TextPill2) {}
};

}  // namespace nw

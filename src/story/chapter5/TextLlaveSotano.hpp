#pragma once
// The basement key, taken.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextLlaveSotano final : public FadingMessage {
public:
    TextLlaveSotano() : FadingMessage(MessageId::TextLlaveSotano) {}
};

}  // namespace nw

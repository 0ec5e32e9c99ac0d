#pragma once
// The headache of the second night.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextHeadache final : public FadingMessage {
public:
    TextHeadache() : FadingMessage(MessageId::TextHeadache) {}
};

}  // namespace nw

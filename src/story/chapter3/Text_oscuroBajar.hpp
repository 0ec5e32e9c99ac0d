#pragma once
// Too dark to go down to the basement.
#include "interaction/FadingMessage.hpp"

namespace nw {

class Text_oscuroBajar final : public FadingMessage {
public:
    Text_oscuroBajar() : FadingMessage(MessageId::Text_oscuroBajar) {}
};

}  // namespace nw

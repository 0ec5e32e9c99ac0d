#pragma once
// The attic door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoDesvan final : public SurvivalMessage {
public:
    TextCerradoDesvan() : SurvivalMessage(MessageId::TextCerradoDesvan) {}
};

}  // namespace nw

#pragma once
// The storage-room door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoTrastero final : public SurvivalMessage {
public:
    TextCerradoTrastero() : SurvivalMessage(MessageId::TextCerradoTrastero) {}
};

}  // namespace nw

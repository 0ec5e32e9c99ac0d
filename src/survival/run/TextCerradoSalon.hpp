#pragma once
// The salon door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoSalon final : public SurvivalMessage {
public:
    TextCerradoSalon() : SurvivalMessage(MessageId::TextCerradoSalon) {}
};

}  // namespace nw

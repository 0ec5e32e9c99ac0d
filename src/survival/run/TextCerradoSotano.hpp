#pragma once
// The basement door, locked.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoSotano final : public SurvivalMessage {
public:
    TextCerradoSotano() : SurvivalMessage(MessageId::TextCerradoSotano) {}
};

}  // namespace nw

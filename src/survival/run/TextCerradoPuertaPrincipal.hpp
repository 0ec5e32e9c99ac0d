#pragma once
// The main door, locked: said once per run.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoPuertaPrincipal final : public SurvivalMessage {
public:
    TextCerradoPuertaPrincipal() : SurvivalMessage(MessageId::TextCerradoPuertaPrincipal) {}
};

}  // namespace nw

#pragma once
// The main door, locked: said once per run.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextCerradoPuertaPrincipal final : public FadingMessage {
public:
    TextCerradoPuertaPrincipal() : FadingMessage(MessageId::TextCerradoPuertaPrincipal) {}
};

}  // namespace nw

#pragma once
// The hint shown while a survival run loads. It stays until the scene goes.
#include "interaction/FadingMessage.hpp"

namespace nw {

class TextHints1 final : public SurvivalMenuMessage {
public:
    TextHints1() : SurvivalMenuMessage(MessageId::TextHints1) {}

protected:
    // The menu's holder may not have started yet: ask it, and it reads the save file.
    std::int32_t readLanguage() override { return variables->GetLanguage(); }
};

}  // namespace nw

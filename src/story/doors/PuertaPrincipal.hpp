#pragma once
// The prompt of the main door: while its locked message shows it offers no button, and it leaves it alone on
// leaving while the message shows.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaPrincipal final : public LockedPromptTrigger {
public:
    Ref<GameObject>& button_open_principal = button;

protected:
    bool mayHide() const override { return !messageActive(); }
};

}  // namespace nw

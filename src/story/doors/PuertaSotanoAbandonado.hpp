#pragma once
// The prompt of the abandoned basement's door: while its locked message shows it offers no button, and it
// leaves it alone on leaving while the message shows.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaSotanoAbandonado final : public LockedPromptTrigger {
public:
    Ref<GameObject>& button_open_sotano = button;

protected:
    bool mayHide() const override { return !messageActive(); }
};

}  // namespace nw

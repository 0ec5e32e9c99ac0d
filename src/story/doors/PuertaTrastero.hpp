#pragma once
// The prompt of the storage-room door: while its locked message shows it offers no button, and it hides it on
// leaving even while the message shows.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaTrastero final : public LockedPromptTrigger {
public:
    Ref<GameObject>& button_open_trastero = button;
};

}  // namespace nw

#pragma once
// The prompt of the salon door of the later chapters: shows its button while the player is in the doorway.
#include "interaction/PromptTrigger.hpp"

namespace nw {

class PuertaSalon2 final : public PromptTrigger {
public:
    Ref<GameObject>& button_open_salon = button;
};

}  // namespace nw

#pragma once
#include "interaction/PromptTrigger.hpp"

namespace nw {

// The main door's prompt shows and hides without condition.
class TriggerPuertaPrincipalS final : public PromptTrigger {};

}  // namespace nw

#pragma once
// Marks an advertising element of a scene; it has no behaviour of its own.
#include "engine/Component.hpp"

namespace nw {

class AdController final : public Component {};

}  // namespace nw

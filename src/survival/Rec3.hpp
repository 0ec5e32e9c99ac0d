/*
 * Hands the third recommendation to MenuCaption; it has no logic itself.
 */
#pragma once
#include "survival/MenuCaption.hpp"

namespace nw {

class Rec3 final : public MenuCaption {
public:
    Rec3() : MenuCaption("3. Play at night.", "3. Juega por la noche.") {}
};

}  // namespace nw

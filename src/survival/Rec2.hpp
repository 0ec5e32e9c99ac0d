/*
 * Hands the second recommendation to MenuCaption, which writes it at start.
 */
#pragma once
#include "survival/MenuCaption.hpp"

namespace nw {

class Rec2 final : public MenuCaption {
public:
    Rec2() : MenuCaption("2. Use headphones.", "2. Usar auriculares.") {}
};

}  // namespace nw

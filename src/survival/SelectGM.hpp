/*
 * Heading above the game modes, written by MenuCaption at start.
 */
#pragma once
#include "survival/MenuCaption.hpp"

namespace nw {

class SelectGM final : public MenuCaption {
public:
    SelectGM() : MenuCaption("SELECT GAME MODE:", "MODO DE JUEGO:") {}
};

}  // namespace nw

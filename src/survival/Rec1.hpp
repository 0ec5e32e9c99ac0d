/*
 * Hands the first recommendation to MenuCaption, English before Spanish.
 */
#pragma once
#include "survival/MenuCaption.hpp"

namespace nw {

class Rec1 final : public MenuCaption {
public:
    Rec1() : MenuCaption("1. Complete story mode.", "1. Completar el modo historia.") {}
};

}  // namespace nw

#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class Rec1 final : public SurvivalMenuCaption {
public:
    Rec1() : SurvivalMenuCaption("1. Complete story mode.", "1. Completar el modo historia.") {}
};

}  // namespace nw

#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class Objective final : public SurvivalMenuCaption {
public:
    Objective()
        : SurvivalMenuCaption("Objective: Find the main door key and leave the house.",
                      "Objetivo: Encontrar la llave principal y salir de la casa.") {}
};

}  // namespace nw

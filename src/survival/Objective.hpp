/*
 * Supplies the objective in two languages; MenuCaption::start writes the one that fits.
 */
#pragma once
#include "survival/MenuCaption.hpp"

namespace nw {

class Objective final : public MenuCaption {
public:
    // English comes first, then Spanish.
    Objective()
        : MenuCaption("Objective: Find the main door key and leave the house.",
                      "Objetivo: Encontrar la llave principal y salir de la casa.") {}
};

}  // namespace nw

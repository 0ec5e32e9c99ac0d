/*
 * Heading for the map choice, in English and Spanish.
 */
#pragma once
#include "survival/MenuCaption.hpp"

namespace nw {

class SelectMap final : public MenuCaption {
public:
    SelectMap() : MenuCaption("SELECT MAP:", "SELECCIONA MAPA:") {}
};

}  // namespace nw

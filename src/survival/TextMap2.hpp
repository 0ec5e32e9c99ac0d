/*
 * Caption announcing a map to come, written by MenuCaption.
 */
#pragma once
#include "survival/MenuCaption.hpp"

namespace nw {

class TextMap2 final : public MenuCaption {
public:
    TextMap2() : MenuCaption("COMING SOON", "PRÓXIMAMENTE") {}
};

}  // namespace nw

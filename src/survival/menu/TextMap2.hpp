/*
 * A menu caption that writes the ComingSoon text at start.
 */
#pragma once
#include "survival/menu/SurvivalMenuCaption.hpp"

namespace nw {

class TextMap2 final : public SurvivalMenuCaption {
public:
    TextMap2() : SurvivalMenuCaption(TextId::ComingSoon) {}
};

}  // namespace nw

#pragma once
// What each difficulty means, as the survival menu describes it, by gameMode.
#include <array>

#include "text/TextId.hpp"

namespace nw {

inline constexpr std::array<TextId, 3> kModeDescriptions{
    TextId::ExploreDescription, TextId::NormalDescription, TextId::DifficultDescription};

}  // namespace nw

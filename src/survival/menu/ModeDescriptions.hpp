#pragma once
// What each difficulty means, as the survival menu describes it: [gameMode][language].
#include <array>
#include <cstdint>

namespace nw {

inline constexpr std::array<std::array<const char*, 2>, 3> kModeDescriptions{{
    {"Ana is not at home, you can \n explore the house without risk.",
     "Ana no está en casa, \n puedes explorar sin riesgo."},
    {"Ana appears sometimes and \n you have enough time to react.",
     "Ana aparece de vez en cuando y \n tienes tiempo suficiente para reaccionar."},
    {"Ana always appears and you \n have little time to react.",
     "Ana siempre aparece y tienes \n poco tiempo para reaccionar."},
}};

}  // namespace nw

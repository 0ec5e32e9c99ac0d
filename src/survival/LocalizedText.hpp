#pragma once
// Survival labels are written in the player's language: English for 0, Spanish for 1; any other code
// leaves the text the scene gave the label.
#include <cstdint>
#include <string>

#include "engine/Ui.hpp"

namespace nw {

inline void writeLocalized(Text& label, std::int32_t language, const std::string& english,
                           const std::string& spanish) {
    if (language == 0) label.text = english;
    if (language == 1) label.text = spanish;
}

}  // namespace nw

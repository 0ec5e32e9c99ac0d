#pragma once
// A label written in the player's language from the text tables.
#include <cstdint>
#include <string>

#include "engine/Ui.hpp"
#include "text/Texts.hpp"

namespace nw {

// Writes the text for the language code into the label; false (and the label kept) for other codes.
inline bool writeText(Text& label, std::int32_t code, TextId id) {
    const auto words = localized(code, id);
    if (words) label.text = std::string(*words);
    return words.has_value();
}

}  // namespace nw

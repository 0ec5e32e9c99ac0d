#pragma once
// Writes one of two spelled-out texts by the one language rule. Kept only for the survival parts that
// still spell their words; a caption of the tables uses interaction/LocalizedCaption.hpp.
#include <cstdint>
#include <string>

#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

inline void writeLocalized(Text& label, std::int32_t language, const std::string& english,
                           const std::string& spanish) {
    if (const auto words = localized(language, &english, &spanish)) label.text = **words;
}

}  // namespace nw

#pragma once
// Every story text exists in English (0) and Spanish (1); any other language code keeps the scene's text.
#include <cstdint>

#include "engine/Ui.hpp"

namespace nw {

// Writes the sentence for the language into the label; false (and nothing written) for other codes.
bool WriteByLanguage(Text& label, std::int32_t language, const char* english, const char* spanish);

}  // namespace nw

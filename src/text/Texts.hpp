#pragma once
// The words of a text in a language, and the localisation rule applied to a text.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "text/Language.hpp"
#include "text/TextId.hpp"

namespace nw {

std::string_view textIn(Language language, TextId id);

// The text in the language of `code`, or nothing for a code that keeps the scene's text.
inline std::optional<std::string_view> localized(std::int32_t code, TextId id) {
    const auto language = languageOf(code);
    if (!language) return std::nullopt;
    return textIn(*language, id);
}

namespace texts {
// One row of a language's table; each table holds every id once (checked by the tests).
struct Entry {
    TextId id;
    std::string_view words;
};
std::span<const Entry> english();
std::span<const Entry> spanish();
}  // namespace texts

}  // namespace nw

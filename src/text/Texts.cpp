/*
 * Turns each language's rows into an array indexed by text id, once, so that finding a text is a
 * single array access.
 */
#include "text/Texts.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace nw {

namespace {

using Index = std::array<std::string_view, static_cast<std::size_t>(TextId::Count)>;

// Puts each row's words in the slot its id numbers: FixTheCable, the second id, fills slot 1. An
// id without a row keeps an empty view, a repeated id keeps its last words, and an id of Count or
// above throws std::out_of_range.
Index indexed(std::span<const texts::Entry> table) {
    Index index{};
    for (const auto& e : table) index.at(static_cast<std::size_t>(e.id)) = e.words;
    return index;
}

}  // namespace

// The first call builds both indexes, whichever language it asks for. Any value but English reads
// the Spanish one, so a stored code has to go through languageOf first.
std::string_view textIn(Language language, TextId id) {
    static const Index english = indexed(texts::english());
    static const Index spanish = indexed(texts::spanish());
    const Index& table = language == Language::English ? english : spanish;
    return table.at(static_cast<std::size_t>(id));
}

}  // namespace nw

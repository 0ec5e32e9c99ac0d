/*
 * Writes one records caption on awake, picked by id, in the language the loader has already read.
 */
#include "survival/records/TextsRecords.hpp"

#include <array>

#include "interaction/LocalizedCaption.hpp"

namespace nw {

namespace {
// The position is the id set on each caption, so reordering the list changes what existing ids
// show.
constexpr std::array<TextId, 5> kCaptions{TextId::RecordsMap1, TextId::Explore, TextId::Difficult,
                                          TextId::RecordsMap2, TextId::RecordsBack};
}

void TextsRecords::awake() {
    // Returning early leaves the text untouched and keeps a bad id from indexing past the array.
    if (id < 0 || id >= static_cast<std::int32_t>(kCaptions.size())) return;
    writeCaption(*text, language_loader->GetLanguage(), kCaptions[static_cast<std::size_t>(id)]);
}

}  // namespace nw

/*
 * Builds the hints block from the flags of found notes. Start-up writes the heading and loads the
 * five flags, while GetNote turns one flag into a line of text for whoever asks. Either may run
 * first, since GetNote loads the flags itself when they are not there yet.
 */
#include "survival/menu/TextHints.hpp"

#include "engine/Engine.hpp"
#include "interaction/LocalizedCaption.hpp"
#include "persistence/NotesFound.hpp"

namespace nw {

namespace {
// Indexed by note number, so the order must match the cases in flag().
constexpr std::array<TextId, TextHints::kHints> kHintTexts{TextId::Hint1, TextId::Hint2, TextId::Hint3,
                                                           TextId::Hint4, TextId::Hint5};
}  // namespace

void TextHints::start() {
    language = variables->GetLanguage();
    writeCaption(*text, language, TextId::HintsHeading);
    Load();
    // Set only after Load returns: if it throws, the next GetNote tries the file again.
    loaded = true;
}

void TextHints::Load() {
    const NotesFound::Flags f = NotesFound(engine().paths()).read();
    note_dormitorio = f.note_dormitorio;
    note_trastero = f.note_trastero;
    note_banio = f.note_banio;
    note_cocina = f.note_cocina;
    note_desvan = f.note_desvan;
}

std::int32_t TextHints::flag(std::int32_t note) const {
    switch (note) {
        case 0:
            return note_dormitorio;
        case 1:
            return note_trastero;
        case 2:
            return note_banio;
        case 3:
            return note_cocina;
        // Stands for note 4, but would also take any number out of range; GetNote rejects those
        // before calling.
        default:
            return note_desvan;
    }
}

std::string TextHints::GetNote(std::int32_t note) {
    language = variables->GetLanguage();
    // The lines may ask before this block's own start-up has read the file.
    if (!loaded) {
        Load();
        loaded = true;
    }
    const auto in = languageOf(language);
    // Checked before the index is used, so an unsupported language or a note outside 0 to 4 ends
    // here with an empty line.
    if (!in || note < 0 || note >= kHints) return "";
    const auto index = static_cast<std::size_t>(note);
    if (flag(note) != 0) return std::string(textIn(*in, kHintTexts[index]));
    // Notes count from 0 but are shown from 1: note 2 without its flag reads "3. " followed by the
    // not-found text.
    return std::to_string(note + 1) + ". " + std::string(textIn(*in, TextId::HintNotFound));
}

}  // namespace nw

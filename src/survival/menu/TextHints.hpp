#pragma once
// The menu's hints block: its heading, and the line of each note, which shows the note's hint once the
// note has been found in a run (its flag in "/notes.txt") and a not-found line until then.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Ui.hpp"
#include "persistence/SaveFile.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"

namespace nw {

class TextHints final : public Component {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;
    static constexpr std::int32_t kHints = 5;
    Ref<VariablesMenuSurvival> variables;
    std::int32_t language = 0;
    Ref<Text> text;  // the heading
    std::int32_t note_dormitorio = 0;
    std::int32_t note_trastero = 0;
    std::int32_t note_banio = 0;
    std::int32_t note_cocina = 0;
    std::int32_t note_desvan = 0;
    bool loaded = false;

    void references(References& r) const override { r.need("variables", variables).need("text", text); }
    void start() override;
    // Reads "/notes.txt"; throws on a missing or short file.
    void Load();
    // Line `note` (0 to 4) in the menu's language; empty for another language or another line.
    std::string GetNote(std::int32_t note);

private:
    std::int32_t flag(std::int32_t note) const;
};

}  // namespace nw

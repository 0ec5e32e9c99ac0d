#pragma once
// The run's copy of "/notes.txt": which notes were ever found. Loaded at start-up; a note read for the
// first time sets its flag here and writes the whole file back.
#include <cstdint>

#include "engine/Component.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class LoadNotes final : public Component {
public:
    static constexpr const char* SAVE_SEPARATOR = nw::SAVE_SEPARATOR;
    std::int32_t note_dormitorio = 0;
    std::int32_t note_trastero = 0;
    std::int32_t note_banio = 0;
    std::int32_t note_cocina = 0;
    std::int32_t note_desvan = 0;

    void start() override { Load(); }
    // Throws on a missing or short file, leaving the flags as they were.
    void Load();
    void SaveNotes() const;
};

}  // namespace nw

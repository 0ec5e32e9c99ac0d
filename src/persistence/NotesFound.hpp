#pragma once
// "/notes.txt": which survival notes were found, one flag each (0 not yet, 1 found), in this order.
#include <cstddef>

#include "engine/Paths.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class NotesFound final {
public:
    static constexpr const char* kName = "/notes.txt";
    struct Field {
        static constexpr std::size_t note_dormitorio = 0;  // bedroom, hint 1
        static constexpr std::size_t note_trastero = 1;    // storage room, hint 2
        static constexpr std::size_t note_banio = 2;       // bathroom, hint 3
        static constexpr std::size_t note_cocina = 3;      // kitchen, hint 4
        static constexpr std::size_t note_desvan = 4;      // attic, hint 5
    };
    struct Flags {
        int note_dormitorio = 0;
        int note_trastero = 0;
        int note_banio = 0;
        int note_cocina = 0;
        int note_desvan = 0;
    };

    explicit NotesFound(const Paths& paths) : file_(paths.persistent(kName)) {}

    // Throws on a missing file, a short one or a flag that is not a number.
    Flags read() const;
    void writeWhole(const Flags& flags) const;

private:
    SaveFile file_;
};

}  // namespace nw

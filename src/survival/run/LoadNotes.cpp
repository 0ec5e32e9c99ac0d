/*
 * Copies the five note flags between this component and the notes file, as one set in each
 * direction.
 */
#include "survival/run/LoadNotes.hpp"

#include "engine/Engine.hpp"
#include "persistence/NotesFound.hpp"

namespace nw {

void LoadNotes::Load() {
    // The read finishes before the first assignment, so a throw cannot leave the fields half
    // updated.
    const NotesFound::Flags f = NotesFound(engine().paths()).read();
    note_dormitorio = f.note_dormitorio;
    note_trastero = f.note_trastero;
    note_banio = f.note_banio;
    note_cocina = f.note_cocina;
    note_desvan = f.note_desvan;
}

void LoadNotes::SaveNotes() const {
    // Each flag has to be copied, found or not, because the file is rewritten from f.
    NotesFound::Flags f;
    f.note_dormitorio = note_dormitorio;
    f.note_trastero = note_trastero;
    f.note_banio = note_banio;
    f.note_cocina = note_cocina;
    f.note_desvan = note_desvan;
    NotesFound(engine().paths()).writeWhole(f);
}

}  // namespace nw

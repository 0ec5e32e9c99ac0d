/*
 * Moves the five note flags between a Flags struct and the file's integer fields, matching them by
 * Field index in both directions.
 */
#include "persistence/NotesFound.hpp"

namespace nw {

NotesFound::Flags NotesFound::read() const {
    Flags f;
    f.note_dormitorio = file_.readInt(Field::note_dormitorio);
    f.note_trastero = file_.readInt(Field::note_trastero);
    f.note_banio = file_.readInt(Field::note_banio);
    f.note_cocina = file_.readInt(Field::note_cocina);
    f.note_desvan = file_.readInt(Field::note_desvan);
    return f;
}

void NotesFound::writeWhole(const Flags& flags) const {
    // The count must exceed the highest Field index, 4; another note needs a larger one here as
    // well as its line in read.
    std::vector<std::string> fields(5);
    fields[Field::note_dormitorio] = SaveFile::formatInt(flags.note_dormitorio);
    fields[Field::note_trastero] = SaveFile::formatInt(flags.note_trastero);
    fields[Field::note_banio] = SaveFile::formatInt(flags.note_banio);
    fields[Field::note_cocina] = SaveFile::formatInt(flags.note_cocina);
    fields[Field::note_desvan] = SaveFile::formatInt(flags.note_desvan);
    file_.writeWhole(fields);
}

}  // namespace nw

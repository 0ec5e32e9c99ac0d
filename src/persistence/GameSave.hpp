#pragma once
// "/save.txt": the language (0 English, 1 Spanish) and the story chapter to play (0 is "Scene_1" ...
// 4 is "Scene_5"; above 0 a story game is in progress).
#include <cstddef>

#include "engine/Paths.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class GameSave final {
public:
    static constexpr const char* kName = "/save.txt";
    struct Field {
        static constexpr std::size_t language = 0;
        static constexpr std::size_t scene_inicial = 1;
    };

    explicit GameSave(const Paths& paths) : file_(paths.persistent(kName)) {}

    // Boot looks at these; every other reader assumes a readable file is there.
    bool exists() const { return file_.exists(); }
    std::string keepAside(const std::string& stamp) const { return file_.keepAside(stamp); }
    int readLanguage() const { return file_.readInt(Field::language); }
    int readChapter() const { return file_.readInt(Field::scene_inicial); }

    // Replace one field: every other field goes back exactly as read, extra ones included. A file too
    // short to hold the field throws before anything is written.
    void writeLanguage(int language) const { file_.replaceField(Field::language, language); }
    void writeChapter(int chapter) const { file_.replaceField(Field::scene_inicial, chapter); }
    // Write whole, at the first-run language choice: whatever the file held goes.
    void writeWhole(int language, int chapter) const;

private:
    SaveFile file_;
};

}  // namespace nw

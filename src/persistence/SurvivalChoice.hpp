#pragma once
// "/survival.txt": the last survival choice, the difficulty (0 Explore, 1 Normal, 2 Difficult) and
// the map (0 the first). The map is written and never read back.
#include <cstddef>

#include "engine/Paths.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

class SurvivalChoice final {
public:
    static constexpr const char* kName = "/survival.txt";
    struct Field {
        static constexpr std::size_t gameMode = 0;
        static constexpr std::size_t map = 1;
    };

    explicit SurvivalChoice(const Paths& paths) : file_(paths.persistent(kName)) {}

    int readGameMode() const { return file_.readInt(Field::gameMode); }
    void writeWhole(int gameMode, int map) const;

private:
    SaveFile file_;
};

}  // namespace nw

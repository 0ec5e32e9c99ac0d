// The key chain: the two draws at their boundaries, the four chains, and the lines the log carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "survival/SurvivalFixture.hpp"
#include "survival/run/GenerarLlaves.hpp"

namespace nw {
namespace {

using GenerarLlavesTest = test::SurvivalFixture;

// Checks how two random draws fix which door each key opens, and how each key is then reported.
// The first test loads a fresh generator per pair of draws and compares all six fields and the
// exact log lines. The second overwrites single fields and calls the matching query, so it does
// not depend on the chain drawn at start-up. Both need the draws queued before the scene loads and
// one frame run before the fields are read.
TEST_F(GenerarLlavesTest, TheTwoDrawsDecideTheWholeChainStrictlyBelowOneHalf) {
    struct Case {
        float r1, r2;
        std::vector<int> fields;  // dormitorio, trastero, salon, sotano, desvan, principal
        std::vector<std::string> log;
    };
    // Followed from the bedroom, each chain passes through every other room once before the main
    // door. For 0.25 and 0.1 the bedroom key opens the storage room, then come the living room,
    // the attic, the basement and the main door. The values 0.4999 and 0.5 stand on both sides of
    // the limit for each draw. The same number means different doors in different fields, so
    // compare a field with its own log line.
    const Case cases[] = {
        {0.25f,
         0.1f,
         {0, 0, 1, 0, 0, 0},
         {"Llave dormitorio: Trastero, Llave_1: 0.25", "Llave principal: Sotano", "Llave trastero: Salon",
          "Llave Salon: Desvan", "Llave Sotano: Puerta Principal", "Llave Desvan: Sotano"}},
        {0.4999f,
         0.5f,
         {0, 0, 2, 1, 1, 1},
         {"Llave dormitorio: Trastero, Llave_1: 0.4999", "Llave principal: Desvan", "Llave trastero: Salon",
          "Llave Salon: Sotano", "Llave Sotano: Desvan", "Llave Desvan: Puerta Principal"}},
        {0.5f,
         0.4999f,
         {1, 1, 0, 0, 0, 0},
         {"Llave dormitorio: Salon, Llave_1: 0.5", "Llave principal: Sotano", "Llave trastero: Desvan",
          "Llave Salon: Trastero", "Llave Sotano: Puerta Principal", "Llave Desvan: Sotano"}},
        {1.0f,
         1.0f,
         {1, 2, 0, 1, 1, 1},
         {"Llave dormitorio: Salon, Llave_1: 1", "Llave principal: Desvan", "Llave trastero: Sotano",
          "Llave Salon: Trastero", "Llave Sotano: Desvan", "Llave Desvan: Puerta Principal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r1);
        // The order matters: the first value picks the door of the bedroom key, the second the
        // place of the main-door key.
        draws({c.r1, c.r2});
        Ref<GenerarLlaves> g;
        // The log keeps growing across the cases, so the count is taken before the load and the
        // comparison below starts from there. Any extra line from this case would fail it.
        const std::size_t before = engine.log().lines().size();
        load([&](Scene& s) {
            g = Ref<GenerarLlaves>(object(s, "GenerarLlaves").addComponent<GenerarLlaves>());
        });
        frames(1);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((std::vector<int>{g->llave_dormitorio, g->llave_trastero, g->llave_salon, g->llave_sotano,
                                    g->llave_desvan, g->llave_principal}),
                  c.fields);
        const auto& lines = engine.log().lines();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + before, lines.end()), c.log);
    }
}

TEST_F(GenerarLlavesTest, EachQueryNamesTheDoorAndReturnsItsFieldUnchanged) {
    // Start-up needs two values, but which ones is irrelevant, as each case overwrites the field
    // it reads.
    draws({0.0f, 0.0f});
    Ref<GenerarLlaves> g;
    load([&](Scene& s) { g = Ref<GenerarLlaves>(object(s, "GenerarLlaves").addComponent<GenerarLlaves>()); });
    frames(1);
    struct Case {
        int value;
        // Pointers to members pair a query with the field it must return, so one loop serves all
        // the doors.
        std::int32_t (GenerarLlaves::*query)();
        std::int32_t GenerarLlaves::*field;
        const char* line;
    };
    // Covers each value that the four chains give these fields. A 0 names the storage room for the
    // bedroom key but the living room for the storage-room key.
    const Case cases[] = {
        {0, &GenerarLlaves::GetLlaveDormitorio, &GenerarLlaves::llave_dormitorio,
         "Tienes la llave del Trastero"},
        {1, &GenerarLlaves::GetLlaveDormitorio, &GenerarLlaves::llave_dormitorio,
         "Tienes la llave del Salon"},
        {0, &GenerarLlaves::GetLlaveTrastero, &GenerarLlaves::llave_trastero, "Tienes la llave del Salon"},
        {1, &GenerarLlaves::GetLlaveTrastero, &GenerarLlaves::llave_trastero, "Tienes la llave del Desvan"},
        {2, &GenerarLlaves::GetLlaveTrastero, &GenerarLlaves::llave_trastero, "Tienes la llave del Sotano"},
        {0, &GenerarLlaves::GetLlaveSalon, &GenerarLlaves::llave_salon, "Tienes la llave del Trastero"},
        {1, &GenerarLlaves::GetLlaveSalon, &GenerarLlaves::llave_salon, "Tienes la llave del Desvan"},
        {2, &GenerarLlaves::GetLlaveSalon, &GenerarLlaves::llave_salon, "Tienes la llave del Sotano"},
        {0, &GenerarLlaves::GetLlaveSotano, &GenerarLlaves::llave_sotano,
         "Tienes la llave de la Puerta Principal"},
        {1, &GenerarLlaves::GetLlaveSotano, &GenerarLlaves::llave_sotano, "Tienes la llave del Desvan"},
        {0, &GenerarLlaves::GetLlaveDesvan, &GenerarLlaves::llave_desvan, "Tienes la llave del Sotano"},
        {1, &GenerarLlaves::GetLlaveDesvan, &GenerarLlaves::llave_desvan,
         "Tienes la llave de la Puerta Principal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        (*g).*c.field = c.value;
        // A call binds tighter than .*, so the member has to be selected inside its own
        // parentheses before it is called.
        EXPECT_EQ(((*g).*c.query)(), c.value);
        EXPECT_EQ(engine.log().lines().back(), c.line);
    }
}

}  // namespace
}  // namespace nw

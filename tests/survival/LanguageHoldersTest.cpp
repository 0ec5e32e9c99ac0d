// The survival and front-end state holders are language sources: a caption wired to any of them reads
// the same code the holder keeps.
#include <gtest/gtest.h>

#include "frontend/boot/SaveLanguage.hpp"
#include "frontend/more/LanguageLoader.hpp"
#include "support/EngineFixture.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

class LanguageHoldersTest : public test::EngineFixture {
protected:
    template <class Holder>
    Holder& holder() {
        Holder* h = nullptr;
        load([&](Scene& s) { h = &s.createObject("holder").addComponent<Holder>(); });
        return *h;
    }
    template <class Holder>
    void expectSourceReads(Holder& h) {
        const Ref<LanguageSource> source(h);
        for (std::int32_t code : {0, 1, 5}) {
            h.language = code;
            EXPECT_EQ(source->languageCode(), code);
        }
    }
};

TEST_F(LanguageHoldersTest, EachHolderIsTheSourceOfItsOwnLanguage) {
    expectSourceReads(holder<VariablesSurvival>());
    expectSourceReads(holder<LanguageLoader>());
    expectSourceReads(holder<SaveLanguage>());
    auto& menu = holder<VariablesMenuSurvival>();
    menu.loaded = true;  // the file is not asked for again once read
    expectSourceReads(menu);
}

// A caption may start before the menu's holder did: asking for the language reads the save file.
TEST_F(LanguageHoldersTest, TheSurvivalMenuReadsTheSaveFileOnTheFirstAsk) {
    writeFile("/save.txt", "1#SAVE-VALUE#2");
    auto& menu = holder<VariablesMenuSurvival>();
    const Ref<LanguageSource> source(menu);
    EXPECT_EQ(source->languageCode(), 1);
    EXPECT_TRUE(menu.loaded);
    writeFile("/save.txt", "0#SAVE-VALUE#2");
    EXPECT_EQ(source->languageCode(), 1);  // read once
}

// The run's difficulty comes from survival.txt alone: a save.txt that cannot be read costs the
// language (one line), not the difficulty.
TEST_F(LanguageHoldersTest, TheRunReadsItsDifficultyWhateverHappensToTheLanguage) {
    for (const char* save : std::initializer_list<const char*>{"1#SAVE-VALUE#0", "junk", nullptr}) {
        SCOPED_TRACE(save ? save : "(no save.txt)");
        std::filesystem::remove(dataDir / "save.txt");
        if (save) writeFile("/save.txt", save);
        writeFile("/survival.txt", "2#SAVE-VALUE#0");
        Ref<VariablesSurvival> run;
        load([&](Scene& s) {
            GameObject& events = s.createObject("GeneradorEventos");
            events.setActive(false);
            run =
                Ref<VariablesSurvival>(s.createObject("VariablesSurvival").addComponent<VariablesSurvival>());
            run->generadorEventos = Ref<GameObject>(events);
        });
        frames(1);
        EXPECT_EQ(run->gameMode, 2);
        EXPECT_TRUE(engine.scene()->find("GeneradorEventos")->activeSelf());
    }
}

}  // namespace
}  // namespace nw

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

}  // namespace
}  // namespace nw

// The suggestion to turn the phone sideways: shown only while the screen is upright, for a few seconds
// each time it turns upright, in the language of the scene's state holder at the time it shows, in
// both languages before one is chosen.
#include <gtest/gtest.h>

#include <optional>

#include "content/TurnSidewaysKit.hpp"
#include "interaction/TurnSidewaysHint.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class FixedLanguage final : public Component, public LanguageSource {
public:
    std::int32_t code = 0;
    std::int32_t languageCode() const override { return code; }
};

class TurnSidewaysHintTest : public test::EngineFixture {
protected:
    Ref<FixedLanguage> language;
    Ref<TurnSidewaysHint> hint;

    void place(bool withLanguage) {
        load([&](Scene& s) {
            if (withLanguage) language = s.createObject("Variables").addComponent<FixedLanguage>();
            kit::turnSidewaysHint(s);
            hint = Ref<TurnSidewaysHint>(s.findComponent<TurnSidewaysHint>());
        });
    }
    bool shown() { return hint->hint->activeInHierarchy(); }
    const std::string& line() { return hint->text->text; }
};

TEST_F(TurnSidewaysHintTest, ShowsOnlyWhileUprightAndFollowsTheScreenAsItTurns) {
    place(true);
    struct Step {
        int width, height;
        bool shown;
    };
    for (const Step step : {Step{1280, 720, false}, Step{720, 1280, true}, Step{1080, 2400, true},
                            Step{2400, 1080, false}, Step{1000, 1000, false}}) {
        SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
        engine.screen() = {step.width, step.height};
        frames(1);
        EXPECT_EQ(shown(), step.shown);
    }
}

TEST_F(TurnSidewaysHintTest, GoesAfterAFewSecondsAndComesBackWhenThePhoneTurnsUprightAgain) {
    engine.screen() = {720, 1280};
    place(true);
    frames(1);
    EXPECT_TRUE(shown());
    runFor(TurnSidewaysHint::kShownSeconds - 0.5f);
    EXPECT_TRUE(shown());
    runFor(1.0f);
    EXPECT_FALSE(shown());  // a player who keeps it upright is left alone
    engine.screen() = {1280, 720};
    frames(1);
    engine.screen() = {720, 1280};
    frames(1);
    EXPECT_TRUE(shown());
}

TEST_F(TurnSidewaysHintTest, SpeaksTheHoldersLanguageWhenItShowsAndBothWithoutOne) {
    struct Case {
        std::optional<std::int32_t> code;
        const char* line;
    };
    for (const Case c :
         {Case{0, "Turn your phone sideways for a wider view"}, Case{1, "Gira el teléfono para ver más"},
          Case{std::nullopt, "Turn your phone sideways for a wider view\nGira el teléfono para ver más"}}) {
        SCOPED_TRACE(c.code ? std::to_string(*c.code) : "no holder");
        engine.screen() = {1280, 720};
        place(c.code.has_value());
        if (c.code) language->code = *c.code;
        frames(1);
        engine.screen() = {720, 1280};
        frames(1);
        EXPECT_EQ(line(), c.line);
    }
    // Switched while sideways (the More screen), it speaks the new language the next time it shows.
    language = nullptr;
    place(true);
    engine.screen() = {720, 1280};
    frames(1);
    engine.screen() = {1280, 720};
    frames(1);
    language->code = 1;
    engine.screen() = {720, 1280};
    frames(1);
    EXPECT_EQ(line(), "Gira el teléfono para ver más");
}

}  // namespace
}  // namespace nw

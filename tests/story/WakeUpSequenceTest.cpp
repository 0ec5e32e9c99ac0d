// The wake-up sequences: two thoughts on one label at fixed times, then the player and the controls.
#include <gtest/gtest.h>

#include "story/StoryFixture.hpp"
#include "story/chapter1/Despertar.hpp"
#include "story/chapter2/Despertar2.hpp"
#include "story/chapter5/DespertarFinal.hpp"
#include "text/Texts.hpp"

namespace nw {
namespace {

class WakeUpSequenceTest : public test::StoryFixture {
protected:
    Ref<GameObject> sequence, joystick, panel;
    Ref<Text> thought;
    Ref<AudioSource> music;

    // Builds the scene for any of the wake-up components and refills the fixture's references, so
    // a test can call it repeatedly. The player and joystick start inactive because the sequence
    // is what switches them on.
    template <class T>
    T& build(int language, bool withPanel = true) {
        T* made = nullptr;
        chapter(language, [&](Scene&) {
            player->setActive(false);
            joystick = object("joystick", false);
            thought = label("thought", "");
            GameObject& o = object(std::string(textIn(Language::English, T::kScript.first)));
            sequence = o;
            T& w = o.addComponent<T>();
            w.player = player;
            w.text = thought;
            w.variables = vars;
            w.joystick = joystick;
            // The requires test compiles this part just for components that have the field.
            // Without withPanel the field stays unset, which the component must tolerate.
            if constexpr (requires { w.panel; })
                if (withPanel) w.panel = panel = object("panel", false);
            if constexpr (requires { w.musicSource; }) {
                w.musicSource = music = sound("music");
                // Five seconds is long enough for music started at 8 s to be still playing when it
                // is checked shortly after 10 s.
                music->clip = clip(5.0f);
            }
            made = &w;
        });
        return *made;
    }
};

struct Beat {
    float at;  // seconds since the start
    const char* text;
};

// A null text in the second beat means that no second thought is expected at that time.
struct WakeUpCase {
    const char* name;
    int language;
    Beat first, second;
    float end;
};

TEST_F(WakeUpSequenceTest, ThoughtsComeAtTheirTimeInTheLanguageThenTheControlsAreHandedOver) {
    const auto check = [&](auto& w, const WakeUpCase& c) {
        SCOPED_TRACE(std::string(c.name) + " language " + std::to_string(c.language));
        float elapsed = 0.0f;
        // The half-frame margin of 0.025 absorbs rounding in the running sum. Reaching 2.9 s takes
        // 58 frames, and a small error does not add or drop one.
        const auto until = [&](float t) {  // runs frames of 0.05 s up to t seconds since the start
            while (elapsed + 0.025f < t) {
                frames(1, 0.05f);
                elapsed += 0.05f;
            }
        };
        until(c.first.at - 0.1f);
        EXPECT_EQ(thought->text, "");
        until(c.first.at + 0.05f);
        EXPECT_EQ(thought->text, c.first.text);
        EXPECT_LT(thought->color.a, 0.2f);  // fading in over 1.5 s
        until(c.first.at + 1.6f);
        EXPECT_GE(thought->color.a, 1.0f);
        until(c.second.at + 0.05f);
        if (c.second.text) {
            EXPECT_EQ(thought->text, c.second.text);
            EXPECT_LT(thought->color.a, 0.2f);  // the second fade starts again from transparent
        }
        EXPECT_FALSE(player->activeSelf());
        // The handover is one step: 0.1 s before the end nothing has changed, and 0.1 s after it
        // the player and joystick are active while the label and the sequence object are
        // destroyed.
        until(c.end - 0.1f);
        EXPECT_FALSE(player->activeSelf());
        EXPECT_FALSE(joystick->activeSelf());
        until(c.end + 0.1f);
        EXPECT_TRUE(player->activeSelf());
        EXPECT_TRUE(joystick->activeSelf());
        EXPECT_FALSE(thought);
        EXPECT_FALSE(sequence);
        (void)w;
    };
    // Times are counted from the first frame; the English and Spanish thoughts of each member.
    const WakeUpCase despertar[] = {
        {"Despertar", 0, {3.0f, "What a terrible headache..."}, {6.0f, "I should take my pills."}, 11.3f},
        {"Despertar", 1, {3.0f, "Qué dolor de cabeza..."}, {6.0f, "Debería tomarme mis pastillas."}, 11.3f}};
    for (const auto& c : despertar) {
        auto& w = build<Despertar>(c.language);
        check(w, c);
        EXPECT_TRUE(panel->activeSelf());
    }
    const WakeUpCase despertar2[] = {
        {"Despertar2", 0, {2.8f, "What was that?"}, {5.8f, "I'm very thirsty..."}, 11.3f},
        {"Despertar2", 1, {2.8f, "¿Qué fue eso?"}, {5.8f, "Qué sed tengo..."}, 11.3f}};
    for (const auto& c : despertar2) check(build<Despertar2>(c.language), c);
    for (int language : {0, 1}) {
        auto& w = build<DespertarFinal>(language);
        check(w, {"DespertarFinal", language, {4.0f, "No..."}, {8.0f, nullptr}, 10.0f});
        EXPECT_TRUE(music->isPlaying());  // started at 8 s, in place of a second thought
    }
}

TEST_F(WakeUpSequenceTest, WorksWithoutItsOptionalPanelAndKeepsTheSceneTextForAnotherLanguage) {
    build<Despertar>(7, false);
    // Set after build(), which leaves the label empty. Language 7 has no thought of its own, so
    // this text has to stay.
    thought->text = "scene text";
    // The first thought is due at 3 s, so at 4 s the fade is about 1 s into its 1.5 s, an alpha
    // near 0.67.
    runFor(4.0f, 0.1f);
    EXPECT_EQ(thought->text, "scene text");
    EXPECT_GT(thought->color.a, 0.5f);  // the fade still runs
    // Brings the total to 12 s, past the end at 11.3 s, so the handover has to work without the
    // panel too.
    runFor(8.0f, 0.1f);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(sequence);
    EXPECT_FALSE(engine.log().contains("null"));
}

TEST_F(WakeUpSequenceTest, OneLongFrameCrossingBothThresholdsShowsTheSecondThought) {
    build<Despertar>(0);
    // One frame of 7 s passes both 3 s and 6 s, and the later thought must win. The end at 11.3 s
    // is still ahead, so the sequence lives on until the next frame takes the count to 12 s.
    frames(1, 7.0f);
    EXPECT_EQ(thought->text, "I should take my pills.");
    EXPECT_TRUE(sequence);
    frames(1, 5.0f);
    EXPECT_TRUE(player->activeSelf());
}

}  // namespace
}  // namespace nw

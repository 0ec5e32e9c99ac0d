// Captions for sounds: the line a sound that matters writes, for how long, in which language, and the
// setting that turns them off.
#include <gtest/gtest.h>

#include "content/UiKit.hpp"
#include "interaction/SoundCaptions.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Plays two sounds in a loaded scene and checks what the caption line reads a frame later. SetUp
// wires a text line, a language source and a settings object into the captions component, and
// gives a caption to just one of the two clips. The tests then play sounds, advance time and
// change the language code or the captions switch, and read the result back from the text.
class FixedLanguage final : public Component, public LanguageSource {
public:
    std::int32_t code = 0;
    std::int32_t languageCode() const override { return code; }
};

class SoundCaptionsTest : public test::EngineFixture {
protected:
    Ref<SoundCaptions> captions;
    Ref<FixedLanguage> language;
    Ref<AudioSource> slam, click;
    PlayerSettings settings;

    void SetUp() override {
        load([&](Scene& s) {
            language = s.createObject("language").addComponent<FixedLanguage>();
            GameObject& canvas = ui::canvas(s);
            Text& line = ui::label(s, canvas, "line", {640, 18}, {700, 32}, "", 24);
            captions = line.gameObject().addComponent<SoundCaptions>();
            captions->text = line;
            captions->language = language;
            // The component gets a pointer to the fixture's own settings, so a test can flip the
            // switch while the scene runs.
            captions->settings = &settings;
            auto slamClip = std::make_shared<AudioClip>(AudioClip{"slam", 1.0f, 44100, {}});
            slam = s.createObject("slam").addComponent<AudioSource>();
            slam->clip = slamClip;
            click = s.createObject("click").addComponent<AudioSource>();
            click->clip = std::make_shared<AudioClip>(AudioClip{"click", 0.1f, 44100, {}});
            // The table is keyed by the clip's address, so the source must play this same clip
            // object; an equal copy would find no caption.
            captions->captionOf[slamClip.get()] = TextId::CaptionDoorSlam;
        });
        frames(1);
    }
    const std::string& line() { return captions->text->text; }
};

TEST_F(SoundCaptionsTest, ASoundThatMattersIsCaptionedForAFewSecondsInThePlayersLanguage) {
    click->play();
    frames(1);
    EXPECT_EQ(line(), "");  // a click is not worth a line
    slam->play();
    frames(1);
    EXPECT_EQ(line(), "[a door slams]");
    // This stops 0.2 s short of the limit, less the frame already run; the next 0.3 s crosses it.
    runFor(SoundCaptions::kShownSeconds - 0.2f);
    EXPECT_EQ(line(), "[a door slams]");
    runFor(0.3f);
    EXPECT_EQ(line(), "");
    language->code = 1;
    slam->play();
    frames(1);
    EXPECT_EQ(line(), "[un portazo]");
}

TEST_F(SoundCaptionsTest, TurnedOffNothingIsWrittenAndTurnedOnAgainTheyComeBackAtOnce) {
    slam->play();
    frames(1);
    settings.captions = false;
    frames(1);
    EXPECT_EQ(line(), "");  // the line already shown goes too
    slam->play();
    frames(1);
    EXPECT_EQ(line(), "");
    settings.captions = true;
    slam->play();
    frames(1);
    EXPECT_EQ(line(), "[a door slams]");
}

}  // namespace
}  // namespace nw

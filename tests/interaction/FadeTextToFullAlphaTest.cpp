// The one text fade: from 0, by frame time / t per frame, never clamped.
#include <gtest/gtest.h>

#include "content/UiKit.hpp"
#include "engine/Engine.hpp"
#include "interaction/FadeTextToFullAlpha.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class Fader final : public Component {
public:
    void fade(float t, Ref<Text> label) { startRoutine(FadeTextToFullAlpha(t, label)); }
};

class FadeTextToFullAlphaTest : public test::EngineFixture {
protected:
    Ref<Text> label;
    Ref<Fader> fader;
    void SetUp() override {
        load([&](Scene& s) {
            GameObject& canvas = ui::canvas(s);
            label =
                ui::label(s, canvas, "label", {640, 360}, {400, 50}, "words", 32, {0.2f, 0.4f, 0.6f, 1.0f});
            fader = s.createObject("fader").addComponent<Fader>();
        });
        frames(1);
    }
};

TEST_F(FadeTextToFullAlphaTest, StartsFromZeroEvenWhenOpaqueAndEndsJustAboveOne) {
    constexpr float dt = 1.0f / 60.0f;
    fader->fade(0.5f, label);  // the first step runs here, with this frame's time
    EXPECT_NEAR(label->color.a, dt / 0.5f, 1e-6f);
    EXPECT_EQ(glm::vec3(label->color), glm::vec3(0.2f, 0.4f, 0.6f));
    runFor(0.25f);
    EXPECT_NEAR(label->color.a, 0.5f + dt / 0.5f, 1e-4f);
    runFor(0.5f);
    const float end = label->color.a;
    EXPECT_GE(end, 1.0f);
    EXPECT_LT(end, 1.0f + dt / 0.5f);
    frames(10);
    EXPECT_EQ(label->color.a, end);  // finished: the label stays at that colour

    fader->fade(0.5f, label);  // a second fade of the same label starts again from 0
    EXPECT_NEAR(label->color.a, dt / 0.5f, 1e-6f);
}

TEST_F(FadeTextToFullAlphaTest, FrameLongerThanTheFadeCompletesItAtOnce) {
    frames(1, 2.0f);
    fader->fade(0.5f, label);
    EXPECT_FLOAT_EQ(label->color.a, 4.0f);
}

TEST_F(FadeTextToFullAlphaTest, DeactivatingTheOwnerStopsTheFadeWhereItIs) {
    fader->fade(1.0f, label);
    runFor(0.5f);
    fader->gameObject().setActive(false);
    const float reached = label->color.a;
    EXPECT_GT(reached, 0.4f);
    EXPECT_LT(reached, 0.6f);
    runFor(1.0f);
    EXPECT_EQ(label->color.a, reached);
}

}  // namespace
}  // namespace nw

// Pointer events reach the element under the pointer; sources play for their clip's duration.
#include <gtest/gtest.h>

#include "engine/Audio.hpp"
#include "engine/Engine.hpp"
#include "engine/Ui.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Feeds pointer events into the engine and checks which buttons click, how touches and mouse are
// tracked, how the layout scales and how long a sound counts as playing. SetUp places two
// overlapping buttons on one canvas, each raising its own counter. Tests send events through
// pointer, which runs a frame after each one, so a press and its release are handled in separate
// frames.
class UiAndAudioTest : public test::EngineFixture {
protected:
    int lowerClicks = 0, upperClicks = 0;
    Ref<RectTransform> upperRect;
    void SetUp() override {
        load([this](Scene& s) {
            GameObject& canvas = s.createObject("Canvas");
            canvas.addComponent<Canvas>();
            canvas.addComponent<RectTransform>();
            auto make = [&](const char* name, glm::vec2 center, int* counter) {
                GameObject& b = s.createObject(name, &canvas);
                auto& rt = b.addComponent<RectTransform>();
                // With both anchors on the same point, sizeDelta is the full size and the position
                // is measured from that corner. The lower button then covers x 200 to 400 and the
                // upper one 250 to 450, so they share 250 to 400.
                rt.anchorMin = rt.anchorMax = glm::vec2(0.0f);
                rt.anchoredPosition = center;
                rt.sizeDelta = {200, 100};
                b.addComponent<Button>().onClick = [counter] { ++*counter; };
                return Ref<RectTransform>(rt);
            };
            make("lower", {300, 300}, &lowerClicks);
            upperRect = make("upper", {350, 300}, &upperClicks);  // drawn later: on top where they overlap
        });
    }
    void pointer(InputEvent::Kind k, int id, glm::vec2 p) {
        InputEvent e;
        e.kind = k;
        e.pointerId = id;
        e.position = p;
        engine.input().push(e);
        frames(1);
    }
};

TEST_F(UiAndAudioTest, APressClicksTheTopmostButtonOnlyWhenReleasedOverIt) {
    pointer(InputEvent::Kind::PointerDown, 0, {320, 300});  // both cover this point
    pointer(InputEvent::Kind::PointerUp, 0, {320, 300});
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 0);
    // x = 210 lies left of the upper button's edge at 250, so the lower one takes the press; the
    // release at 900 is outside both and must not click.
    pointer(InputEvent::Kind::PointerDown, 3, {210, 300});  // only the lower one
    pointer(InputEvent::Kind::PointerUp, 3, {900, 600});    // lifted elsewhere
    EXPECT_EQ(lowerClicks, 0);
}

TEST_F(UiAndAudioTest, TouchesKeepTheirFingerIdsAndTheMouseIsSeparate) {
    pointer(InputEvent::Kind::PointerDown, 4, {10, 10});
    pointer(InputEvent::Kind::PointerDown, 7, {20, 20});
    pointer(InputEvent::Kind::PointerUp, 4, {10, 10});
    ASSERT_EQ(engine.input().touchCount(), 1);
    // The remaining touch moves to index 0 but keeps its id, so code must follow a finger by
    // fingerId and not by index.
    EXPECT_EQ(engine.input().touches()[0].fingerId, 7);
    // Pointer id -1 stands for the mouse: it moves the mouse position and leaves the touch count
    // alone.
    pointer(InputEvent::Kind::PointerMove, -1, {55, 66});
    EXPECT_EQ(engine.input().mousePosition(), glm::vec2(55, 66));
    EXPECT_EQ(engine.input().touchCount(), 1);
}

TEST_F(UiAndAudioTest, TheCanvasScalesFromItsReferenceResolution) {
    EXPECT_EQ(upperRect->position(), glm::vec2(350, 300));
    // Twice the size in both directions doubles positions and sizes, 350 to 700 and a width of 200
    // to 400. No frame runs in between, so the rectangle is worked out when it is read.
    engine.screen() = {2560, 1440};
    EXPECT_EQ(upperRect->position(), glm::vec2(700, 600));
    EXPECT_FLOAT_EQ(upperRect->screenRect().width, 400.0f);
}

TEST_F(UiAndAudioTest, ASourceIsPlayingForExactlyItsClipsDurationOfGameTime) {
    auto clip = std::make_shared<AudioClip>();
    clip->durationSeconds = 0.5f;
    Ref<AudioSource> src;
    Scene& s = *engine.scene();
    src = Ref<AudioSource>(s.createObject("speaker").addComponent<AudioSource>());
    src->clip = clip;
    src->play();
    // The two runs stop at 0.45 and 0.55 s, one on each side of the 0.5 s duration.
    runFor(0.45f);
    EXPECT_TRUE(src->isPlaying());
    runFor(0.1f);
    EXPECT_FALSE(src->isPlaying());
    src->play();
    src->gameObject().setActive(false);  // deactivation stops it
    // No frame passes here: the stop takes effect at once, and reactivation does not resume the
    // sound.
    src->gameObject().setActive(true);
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
}  // namespace nw

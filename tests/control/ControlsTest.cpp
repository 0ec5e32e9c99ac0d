// The stick, the look pad and the movers, driven by touch events through the engine.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <memory>

#include "content/UiKit.hpp"
#include "control/JoyStickLook.hpp"
#include "control/JoyStickPlayer.hpp"
#include "control/JoyStickPosition.hpp"
#include "control/Joystick.hpp"
#include "control/PlayerMove.hpp"
#include "control/TouchField.hpp"
#include "engine/Engine.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

constexpr glm::vec2 kStickCentre{200.0f, 200.0f};
constexpr float kStickRadius = 100.0f;  // a 200-unit stick on a 1280 x 720 screen: 1 px per unit
constexpr glm::vec2 kPadCentre{960.0f, 360.0f};

class ControlsTest : public test::EngineFixture {
protected:
    Ref<Joystick> stick;
    Ref<RectTransform> knob;
    Ref<AudioSource> sound;
    Ref<TouchField> pad;
    Ref<JoyStickLook> look;
    Ref<GameObject> body, camera;
    Ref<CharacterController> cc;

    void build(float handleRange = 1.0f) {
        load([&](Scene& s) {
            GameObject& floor = s.createObject("floor");
            floor.addComponent<BoxCollider>().size = {40, 1, 40};
            floor.transform().setLocalPosition({0, -0.5f, 0});

            GameObject& canvas = ui::canvas(s);
            GameObject& padObj = ui::element(s, canvas, "look", kPadCentre, {640, 720});
            padObj.addComponent<Image>();
            pad = padObj.addComponent<TouchField>();
            GameObject& stickObj =
                ui::element(s, canvas, "stick", kStickCentre, {2 * kStickRadius, 2 * kStickRadius});
            stick = stickObj.addComponent<Joystick>();
            stick->HandleRange = handleRange;
            knob = ui::element(s, stickObj, "knob", {0, 0}, {60, 60}).getComponent<RectTransform>();
            sound = stickObj.addComponent<AudioSource>();
            sound->loop = true;
            sound->clip = std::make_shared<AudioClip>(AudioClip{"steps", 1.0f, 44100, {}});
            stick->musicSource = sound;

            GameObject& player = s.createObject("player");
            player.setTag("Player");
            cc = player.addComponent<CharacterController>();
            player.addComponent<JoyStickPlayer>().Joystick = stick;
            body = player;
            GameObject& cam = s.createObject("camera", &player);
            cam.transform().setLocalPosition({0, 1.6f, 0});
            look = cam.addComponent<JoyStickLook>();
            look->playerBody = body;
            look->mouseSensitivity = 60.0f;  // 1 degree per pixel at 60 frames per second
            camera = cam;
        });
        frames(1);  // start-ups
    }
    void touch(InputEvent::Kind kind, int id, glm::vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.pointerId = id;
        e.position = at;
        engine.input().push(e);
    }
    void down(int id, glm::vec2 at) { touch(InputEvent::Kind::PointerDown, id, at); }
    void move(int id, glm::vec2 at) { touch(InputEvent::Kind::PointerMove, id, at); }
    void up(int id, glm::vec2 at) { touch(InputEvent::Kind::PointerUp, id, at); }
};

TEST_F(ControlsTest, AxisHasADeadZoneAndReachesFullTiltAtAQuarterOfTheRadius) {
    build();
    struct Case {
        float fraction;
        float expected;
    };
    for (const Case c : {Case{0.10f, 0.4f}, Case{0.25f, 1.0f}, Case{0.6f, 1.0f}, Case{0.005f, 0.0f}}) {
        SCOPED_TRACE(c.fraction);
        const glm::vec2 dir = glm::normalize(glm::vec2(3, 4));
        down(0, kStickCentre + dir * (kStickRadius * c.fraction));
        frames(1);
        EXPECT_NEAR(glm::length(stick->InputVector), c.fraction, 1e-4f);
        const glm::vec2 axis = stick->AxisNormalized();
        EXPECT_NEAR(glm::length(axis), c.expected, 1e-4f);
        if (c.expected > 0) {
            EXPECT_NEAR(glm::dot(glm::normalize(axis), dir), 1.0f, 1e-4f);
        }
        up(0, kStickCentre);
        frames(1);
    }
}

TEST_F(ControlsTest, DraggedOutsideTheKnobRestsOnTheRimUntilTheFingerLiftsAnywhere) {
    build(0.8f);
    down(2, kStickCentre + glm::vec2(10, 0));
    frames(1);
    EXPECT_TRUE(stick->Pressed);
    EXPECT_TRUE(sound->isPlaying());
    move(2, kStickCentre + glm::vec2(300, 400));
    frames(1);
    EXPECT_NEAR(glm::length(stick->InputVector), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(knob->anchoredPosition), 0.8f * kStickRadius, 1e-3f);
    EXPECT_NEAR(knob->anchoredPosition.x, 0.6f * 0.8f * kStickRadius, 1e-3f);

    up(2, {900, 600});  // far off the stick: it still hears its own finger lift
    frames(1);
    EXPECT_FALSE(stick->Pressed);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(stick->InputVector, glm::vec2(0.0f));
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(0.0f));
}

TEST_F(ControlsTest, ThePlayerWalksWithTheStickAndStandsStillOnceItIsReleased) {
    build();
    frames(30);  // settle on the floor
    const glm::vec3 before = body->transform().position();
    down(0, kStickCentre + glm::vec2(0, kStickRadius));  // straight up the screen: forward
    runFor(0.5f);
    const glm::vec3 walked = body->transform().position();
    EXPECT_GT(walked.z - before.z, 1.0f);
    EXPECT_NEAR(walked.x, before.x, 1e-3f);
    up(0, kStickCentre);
    frames(1);
    const glm::vec3 released = body->transform().position();
    runFor(0.5f);
    EXPECT_NEAR(body->transform().position().z, released.z, 1e-4f);
    EXPECT_TRUE(cc->isGrounded());  // the mover kept running, so gravity still held it down
}

TEST_F(ControlsTest, LookPadReportsTheDistanceFromTheTouchDownThenNothingWhileHeldStill) {
    build();
    down(4, kPadCentre);
    frames(1);
    EXPECT_EQ(pad->TouchDist, glm::vec2(0.0f));
    move(4, kPadCentre + glm::vec2(30, -12));
    frames(1);
    EXPECT_EQ(pad->TouchDist, glm::vec2(30, -12));
    frames(1);
    EXPECT_EQ(pad->TouchDist, glm::vec2(0.0f));
    EXPECT_TRUE(pad->Pressed);
    up(4, kPadCentre);
    frames(1);
    EXPECT_FALSE(pad->Pressed);
    EXPECT_EQ(look.get()->TouchField.get(), pad.get());  // found by its kind on creation
}

TEST_F(ControlsTest, DraggingRightTurnsTheWholeBodyRight) {
    build();
    down(1, kPadCentre);
    frames(1);
    move(1, kPadCentre + glm::vec2(45, 0));  // 45 px at 1 degree per pixel
    frames(1);
    EXPECT_NEAR(body->transform().eulerAngles().y, 45.0f, 0.01f);
    EXPECT_GT(body->transform().forward().x, 0.5f);
}

// A drag is a distance, not a rate: the same 300-pixel swipe, split into however many frames the
// machine draws in a quarter of a second, turns the view by the same angle at any frame rate.
TEST_F(ControlsTest, TheSameDragTurnsTheSameAngleAtAnyFrameRate) {
    for (const float fps : {20.0f, 30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        build();
        const float dt = 1.0f / fps;
        down(1, kPadCentre);
        frames(1, dt);
        const int steps = static_cast<int>(fps / 4.0f);
        for (int i = 1; i <= steps; ++i) {
            move(1,
                 kPadCentre + glm::vec2(-300.0f * static_cast<float>(i) / static_cast<float>(steps), 0.0f));
            frames(1, dt);
        }
        // 300 px at 1 degree per pixel (the fixture's 60 degrees per pixel per second x 1/60 s).
        EXPECT_NEAR(body->transform().eulerAngles().y, 60.0f, 0.05f);
        up(1, kPadCentre);
        frames(1, dt);
    }
}

// The gamepad's right stick is a rate: held over the same second, it turns the same at any frame
// rate; and the player's sensitivity scales both the stick and the drag, inversion flips the pitch.
TEST_F(ControlsTest, TheStickTurnsByTimeAndThePlayersSettingsScaleTheLook) {
    for (const float fps : {20.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        build();
        engine.input().setAxis("LookX", 0.25f);
        runFor(1.0f, 1.0f / fps);
        engine.input().setAxis("LookX", 0.0f);
        // 0.25 x 12 px x 60 degrees per pixel per second over one second.
        EXPECT_NEAR(body->transform().eulerAngles().y, 180.0f, 0.5f);
    }
    build();
    PlayerSettings settings;
    settings.lookSensitivity = 2.0f;
    settings.invertLook = true;
    look->settings = &settings;
    down(1, kPadCentre);
    frames(1);
    move(1, kPadCentre + glm::vec2(20, 10));
    frames(1);
    EXPECT_NEAR(body->transform().eulerAngles().y, 40.0f, 0.01f);
    EXPECT_NEAR(look->xAxisClamp, -20.0f, 1e-3f);  // up the screen looks down when inverted
}

// A finger that wanders over the pause screen turns nothing, then or when the game resumes.
TEST_F(ControlsTest, AFingerMovedWhileThePauseLastsDoesNotJumpTheView) {
    build();
    down(1, kPadCentre);
    frames(1);
    engine.setPaused(true);
    move(1, kPadCentre + glm::vec2(200, 0));
    frames(30);
    engine.setPaused(false);
    frames(1);
    EXPECT_NEAR(body->transform().eulerAngles().y, 0.0f, 1e-3f);
    move(1, kPadCentre + glm::vec2(210, 0));  // from here on it drags as ever
    frames(1);
    EXPECT_NEAR(body->transform().eulerAngles().y, 10.0f, 0.01f);
}

TEST_F(ControlsTest, PitchStopsAtStraightUpAndTiltsBackAtOnce) {
    build();
    down(1, kPadCentre);
    frames(1);
    move(1, kPadCentre + glm::vec2(0, 60));
    frames(1);
    EXPECT_NEAR(look->xAxisClamp, 60.0f, 1e-3f);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 300.0f, 0.01f);  // up the screen looks up
    move(1, kPadCentre + glm::vec2(0, 160));                          // 100 more: past the limit
    frames(1);
    EXPECT_FLOAT_EQ(look->xAxisClamp, 90.0f);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 270.0f, 0.01f);
    move(1, kPadCentre + glm::vec2(0, 300));  // further up is ignored
    frames(1);
    EXPECT_FLOAT_EQ(look->xAxisClamp, 90.0f);
    EXPECT_NEAR(camera->transform().forward().y, 1.0f, 1e-4f);
    move(1, kPadCentre + glm::vec2(0, 290));  // 10 down answers immediately
    frames(1);
    EXPECT_NEAR(look->xAxisClamp, 80.0f, 1e-3f);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 280.0f, 0.01f);

    move(1, kPadCentre + glm::vec2(0, 0));  // 290 down: past the lower limit
    frames(1);
    EXPECT_FLOAT_EQ(look->xAxisClamp, -90.0f);
    EXPECT_NEAR(camera->transform().eulerAngles().x, 90.0f, 0.01f);
}

// Each control follows its own finger by id: lifting one finger, in either order and whatever the
// ids, never moves the other control.
TEST_F(ControlsTest, LiftingOneFingerNeverMovesTheOtherControl) {
    struct Case {
        int stickFinger, padFinger;
        bool liftStickFirst;
    };
    for (const Case c : {Case{0, 1, true}, Case{0, 1, false}, Case{1, 0, true}, Case{1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.stickFinger << "/" << c.padFinger << "/" << c.liftStickFirst);
        build();
        touch(InputEvent::Kind::PointerMove, -1, {1200, 700});  // a stray mouse far from both
        const glm::vec2 held = kStickCentre + glm::vec2(0, 50);
        down(c.stickFinger, held);
        down(c.padFinger, kPadCentre);
        frames(1);
        if (c.liftStickFirst) {
            up(c.stickFinger, held);
            frames(1);
            move(c.padFinger, kPadCentre + glm::vec2(7, 3));
            frames(1);
            EXPECT_EQ(pad->TouchDist, glm::vec2(7, 3));
            EXPECT_TRUE(pad->Pressed);
        } else {
            up(c.padFinger, kPadCentre);
            frames(2);
            EXPECT_NEAR(stick->InputVector.y, 0.5f, 1e-5f);
            EXPECT_NEAR(stick->InputVector.x, 0.0f, 1e-5f);
            move(c.stickFinger, kStickCentre + glm::vec2(20, 0));
            frames(1);
            EXPECT_NEAR(stick->InputVector.x, 0.2f, 1e-5f);
        }
    }
}

// Movement is switched off by hiding or destroying the controls, possibly while a thumb is on them.
TEST_F(ControlsTest, HidingOrDestroyingTheControlsWhileHeldStopsWalkingAndTurning) {
    for (const bool destroyControls : {false, true}) {
        SCOPED_TRACE(destroyControls);
        build();
        frames(30);
        down(0, kStickCentre + glm::vec2(0, kStickRadius));
        down(1, kPadCentre);
        frames(1);
        move(1, kPadCentre + glm::vec2(20, 0));
        frames(1);
        const std::size_t logBefore = engine.log().lines().size();
        if (destroyControls) {
            engine.scene()->destroy(stick->gameObject());
            engine.scene()->destroy(pad->gameObject());
        } else {
            stick->gameObject().setActive(false);
            pad->gameObject().setActive(false);
            EXPECT_FALSE(sound->isPlaying());
        }
        frames(1);
        const glm::vec3 at = body->transform().position();
        const float heading = body->transform().eulerAngles().y;
        runFor(0.5f);
        EXPECT_NEAR(body->transform().position().z, at.z, 1e-4f);
        EXPECT_NEAR(body->transform().eulerAngles().y, heading, 1e-4f);
        EXPECT_TRUE(cc->isGrounded());
        EXPECT_EQ(engine.log().lines().size(), logBefore);  // no error line every frame
    }
}

TEST_F(ControlsTest, LookingStraightUpKeepsTheHeading) {
    build();
    down(1, kPadCentre);
    frames(1);
    move(1, kPadCentre + glm::vec2(30, 0));
    frames(1);
    move(1, kPadCentre + glm::vec2(30, 200));
    frames(1);
    ASSERT_FLOAT_EQ(look->xAxisClamp, 90.0f);
    EXPECT_NEAR(camera->transform().forward().y, 1.0f, 1e-4f);
    // Looking up, the top of the view points back along the way the body faces.
    EXPECT_NEAR(glm::dot(camera->transform().up(), -body->transform().forward()), 1.0f, 1e-4f);
}

TEST_F(ControlsTest, MouseHeldStickFollowsTheMouse) {
    build();
    down(-1, kStickCentre + glm::vec2(-20, 0));
    frames(1);
    EXPECT_NEAR(stick->InputVector.x, -0.2f, 1e-5f);
    move(-1, kStickCentre + glm::vec2(0, -50));
    frames(1);
    EXPECT_NEAR(stick->InputVector.y, -0.5f, 1e-5f);
}

TEST_F(ControlsTest, StickAppearsWhereTheScreenIsFirstPressed) {
    Ref<GameObject> stickObj;
    load([&](Scene& s) {
        GameObject& canvas = ui::canvas(s);
        stickObj = ui::element(s, canvas, "stick", {100, 100}, {200, 200});
        stickObj->addComponent<Joystick>();
        s.createObject("placer").addComponent<JoyStickPosition>().joystick = stickObj;
    });
    frames(1);
    EXPECT_FALSE(stickObj->activeSelf());
    down(-1, {640, 300});
    frames(1);
    EXPECT_TRUE(stickObj->activeSelf());
    EXPECT_EQ(stickObj->getComponent<RectTransform>()->position(), glm::vec2(640, 300));
    EXPECT_TRUE(engine.log().contains("Pressed"));
    EXPECT_TRUE(engine.log().contains("(640.0, 300.0, 0.0)"));
}

TEST_F(ControlsTest, PlayerMoveWalksByTheNamedAxes) {
    Ref<GameObject> player;
    load([&](Scene& s) {
        GameObject& floor = s.createObject("floor");
        floor.addComponent<BoxCollider>().size = {40, 1, 40};
        floor.transform().setLocalPosition({0, -0.5f, 0});
        player = s.createObject("player");
        player->addComponent<CharacterController>();
        auto& m = player->addComponent<PlayerMove>();
        m.horizontalInputName = "PadX";
        m.verticalInputName = "PadY";
        m.movementSpeed = 2.0f;
    });
    engine.input().setAxis("PadX", 1.0f);
    runFor(1.0f);
    EXPECT_NEAR(player->transform().position().x, 2.0f, 0.1f);
    EXPECT_NEAR(player->transform().position().z, 0.0f, 1e-4f);
    // Two keys at once: diagonal, at the same speed.
    const glm::vec3 from = player->transform().position();
    engine.input().setAxis("PadY", 1.0f);
    runFor(1.0f);
    const glm::vec3 walked = player->transform().position() - from;
    EXPECT_NEAR(glm::length(glm::vec2(walked.x, walked.z)), 2.0f, 0.1f);
    EXPECT_NEAR(walked.x, walked.z, 1e-3f);
}

}  // namespace
}  // namespace nw

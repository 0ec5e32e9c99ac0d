// The screenshot key: Space saves what the handler's camera sees, at the screen's size, and the camera
// always goes back to drawing on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/ImageEncoder.hpp"
#include "frontend/screenshot/GameHandler.hpp"
#include "frontend/screenshot/ScreeshotHandler.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Checks the screenshot path from key press to encoder without a real device or disk write. The
// space key makes the scene's handler give its camera a target texture, the render hook fills that
// texture and runs the post-render step, and the handler passes the pixels to the fake encoder,
// which records them. The tests then look at the recorded pictures, the log and the camera's
// target, which must be null again after every capture, failed ones included.
struct Saved {
    std::string path;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

class FakeEncoder final : public ImageEncoder {
public:
    bool fail = false;
    std::vector<Saved> saved;
    bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
                  std::string& error) override {
        // The comma expression sets the error text first and then yields false. A failed write is
        // not recorded, so saved counts successes only.
        if (fail) return (error = "read-only file system"), false;
        saved.push_back({path, width, height, rgba});
        return true;
    }
};

class ScreenshotTest : public test::EngineFixture {
protected:
    ScreenshotTest() {
        // The game's own data is read only once installed: the picture must go to the player's folder.
        engine.paths().applicationData = (dataDir / "game-data").string();
        // The service is given the address of a member, which is already constructed when this
        // body runs.
        engine.services().provide<ImageEncoder>(&encoder);
        // Stands in for the device: a camera with a target draws a known picture into it.
        engine.setRenderHook([](Scene& s) {
            for (const auto& o : s.objects()) {
                auto* cam = o->getComponent<Camera>();
                // A camera that is disabled or on an inactive object neither draws nor gets its
                // post-render call.
                if (!cam || !cam->isActiveAndEnabled()) continue;
                // Keeps the size and sets every byte to 7, so a saved picture full of 7s must have
                // been read after this point.
                if (cam->targetTexture) cam->targetTexture->rgba.assign(cam->targetTexture->rgba.size(), 7);
                // Must follow the fill: run earlier, the handler would read the texture before the
                // picture is in it.
                s.runPostRender(*o);
            }
        });
        load([this](Scene& s) {
            GameObject& cam = s.createObject("Main Camera");
            camera = Ref<Camera>(cam.addComponent<Camera>());
            handler = Ref<ScreeshotHandler>(cam.addComponent<ScreeshotHandler>());
            s.createObject("GameHandler").addComponent<GameHandler>();
        });
        frames(1);
    }
    // Press and release get a frame each, so a capture asked for by the press has two rendered
    // frames to finish in, and a second call is a new press.
    void key(const std::string& name) {
        engine.input().push({InputEvent::Kind::KeyDown, -1, {}, name, {}});
        frames(1);
        engine.input().push({InputEvent::Kind::KeyUp, -1, {}, name, {}});
        frames(1);
    }

    FakeEncoder encoder;
    Ref<Camera> camera;
    Ref<ScreeshotHandler> handler;
};

TEST_F(ScreenshotTest, SpaceSavesTheCameraPictureAtTheScreenSizeOfThatMoment) {
    engine.screen() = {1280, 720};
    key("space");
    // The screen changes between presses, so a size remembered from start-up or from the first
    // capture would fail the checks below.
    engine.screen() = {800, 600};
    key("space");

    ASSERT_EQ(encoder.saved.size(), 2u);
    // applicationData points at the game-data subfolder, so a picture written there would have a
    // different path.
    EXPECT_EQ(encoder.saved[0].path, dataDir.string() + "/CameraScreenshot.png");
    EXPECT_EQ(encoder.saved[0].width, 1280);
    EXPECT_EQ(encoder.saved[0].height, 720);
    EXPECT_EQ(encoder.saved[1].width, 800);
    EXPECT_EQ(encoder.saved[1].height, 600);
    // The picture is what the camera drew into its target, read after it rendered.
    EXPECT_EQ(encoder.saved[1].rgba, std::vector<unsigned char>(800u * 600u * 4u, 7));
    EXPECT_TRUE(
        engine.log().contains("Saved CameraScreenshot.png to " + dataDir.string() + "/CameraScreenshot.png"));
    EXPECT_EQ(camera->targetTexture, nullptr);
    // The request flag must drop after the capture, or later frames would go on saving.
    EXPECT_FALSE(handler->takeScreenshotOnNextFrame);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsLoggedAndTheCameraStillReturnsToTheScreen) {
    encoder.fail = true;
    key("space");
    EXPECT_TRUE(engine.log().contains("read-only file system"));
    EXPECT_FALSE(engine.log().contains("Saved CameraScreenshot.png"));
    EXPECT_EQ(camera->targetTexture, nullptr);

    // The same handler is used again without a reload: a failed write must leave no state that
    // blocks the next capture.
    encoder.fail = false;
    key("space");
    EXPECT_EQ(encoder.saved.size(), 1u);
}

TEST_F(ScreenshotTest, OtherKeysAndNoKeysCaptureNothing) {
    key("w");
    key("f11");
    frames(30);
    EXPECT_TRUE(encoder.saved.empty());
    EXPECT_EQ(camera->targetTexture, nullptr);
}

// The second request replaces the first one's target before anything is drawn, so 320 by 200 is
// never saved and the single render yields one picture of 640 by 400.
TEST_F(ScreenshotTest, TwoRequestsBeforeOneRenderSaveOnePictureOfTheLastSize) {
    handler->TakeScreenshot(320, 200);
    handler->TakeScreenshot(640, 400);
    EXPECT_EQ(camera->targetTexture->width, 640);
    frames(1);
    ASSERT_EQ(encoder.saved.size(), 1u);
    EXPECT_EQ(encoder.saved[0].width, 640);
    EXPECT_EQ(camera->targetTexture, nullptr);
}

TEST_F(ScreenshotTest, TheLastHandlerCreatedIsTheOneTheKeyReaches) {
    Ref<Camera> second;
    engine.scene()->createObject("Second Camera");
    GameObject& o = *engine.scene()->find("Second Camera");
    second = Ref<Camera>(o.addComponent<Camera>());
    o.addComponent<ScreeshotHandler>();
    o.setActive(false);
    o.setActive(true);  // created on activation
    // The instance is shared by all handlers, and the newest one takes it over from the one on the
    // main camera.
    EXPECT_EQ(ScreeshotHandler::instance.get(), o.getComponent<ScreeshotHandler>());

    key("space");
    // Both cameras are active with a handler each, yet one press gives one picture, because the
    // key goes through the shared instance.
    ASSERT_EQ(encoder.saved.size(), 1u);
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_EQ(second->targetTexture, nullptr);
}

TEST_F(ScreenshotTest, WithoutAHandlerTheKeyLogsAndTheGameGoesOn) {
    // Destroying the camera object takes its handler along, while the GameHandler that listens for
    // the key stays.
    engine.scene()->destroy(*engine.scene()->find("Main Camera"));
    frames(1);
    key("space");
    EXPECT_TRUE(engine.log().contains("no ScreeshotHandler in the scene"));
    EXPECT_TRUE(encoder.saved.empty());
}

TEST_F(ScreenshotTest, TheHeadlessDeviceWithNoEncoderReportsThatItCannotSave) {
    // Replaces the fake encoder registered by the fixture, so the capture runs as far as saving
    // and finds nothing to save with.
    engine.services().provide<ImageEncoder>(nullptr);
    key("space");
    EXPECT_TRUE(engine.log().contains("Could not save"));
    EXPECT_EQ(camera->targetTexture, nullptr);
}

}  // namespace
}  // namespace nw

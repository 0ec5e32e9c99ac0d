// The screenshot key reaches every scene that has a camera, and a builder's own placement is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Scenes.hpp"
#include "engine/GameObject.hpp"
#include "engine/ImageEncoder.hpp"
#include "frontend/screenshot/GameHandler.hpp"
#include "frontend/screenshot/ScreeshotHandler.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Presses space in the registered scenes and counts the PNG writes that reach a fake encoder,
// which stores each path and reports success without touching the disk. The fixture installs that
// encoder and a render hook before registering the scenes, so a press travels from the input queue
// through the scene's components and a camera's post-render to the recorded path. The remaining
// tests count the components in a loaded scene and press nothing.
class CountingEncoder final : public ImageEncoder {
public:
    std::vector<std::string> paths;
    bool writePng(const std::string& path, int, int, const std::vector<unsigned char>&,
                  std::string&) override {
        paths.push_back(path);
        return true;
    }
};

class ScreenshotKeyTest : public test::EngineFixture {
protected:
    ScreenshotKeyTest() {
        engine.services().provide<ImageEncoder>(&encoder);
        // Stands in for the device: every active camera renders and then its post-render runs.
        engine.setRenderHook([](Scene& s) {
            // Inactive or disabled cameras get no post-render here, so a handler that sits on one
            // cannot save.
            for (Camera* cam : s.cameras())
                if (cam->isActiveAndEnabled()) s.runPostRender(cam->gameObject());
        });
        registerScenes(engine);
    }
    void space() {
        engine.input().push({InputEvent::Kind::KeyDown, -1, {}, "space", {}});
        frames(1);
        // The release lets the next call start with a fresh press; the frames after it also let a
        // late or repeated save show up in the count.
        engine.input().push({InputEvent::Kind::KeyUp, -1, {}, "space", {}});
        frames(2);
    }
    CountingEncoder encoder;
};

TEST_F(ScreenshotKeyTest, EverySceneWithACameraSavesOnSpace) {
    for (const std::string& name : engine.sceneNames()) {
        SCOPED_TRACE(name);
        engine.loadSceneNow(name);
        ASSERT_FALSE(engine.scene()->cameras().empty());  // every scene of the game has one
        ScreeshotHandler* handler = engine.scene()->findComponent<ScreeshotHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_NE(engine.scene()->findComponent<GameHandler>(), nullptr);
        if (!handler->gameObject().activeInHierarchy()) continue;  // its camera waits for the story
        const std::size_t before = encoder.paths.size();
        space();
        // Exactly one more path: with 3 recorded before the press, 4 must follow, so a second save
        // fails as well.
        EXPECT_EQ(encoder.paths.size(), before + 1);
    }
    // Fails if every scene was skipped above, and keeps back() from being called on an empty
    // vector.
    ASSERT_FALSE(encoder.paths.empty());
    EXPECT_EQ(encoder.paths.back(), dataDir.string() + "/CameraScreenshot.png");
}

TEST_F(ScreenshotKeyTest, ABuildersOwnPlacementIsKeptAndNotDoubled) {
    engine.loadSceneNow("HouseNight");
    int handlers = 0, watchers = 0;
    for (const auto& o : engine.scene()->objects()) {
        // The comparison adds 1 for an object that carries the component and 0 otherwise.
        handlers += o->getComponent<ScreeshotHandler>() != nullptr;
        watchers += o->getComponent<GameHandler>() != nullptr;
    }
    EXPECT_EQ(handlers, 1);
    EXPECT_EQ(watchers, 1);
}

TEST_F(ScreenshotKeyTest, ASceneWithoutACameraGetsNothing) {
    Scene& s = load([](Scene& scene) { scene.createObject("empty"); });
    EXPECT_EQ(s.findComponent<GameHandler>(), nullptr);
    EXPECT_EQ(s.findComponent<ScreeshotHandler>(), nullptr);
}

}  // namespace
}  // namespace nw

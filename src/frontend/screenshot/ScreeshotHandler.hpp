#pragma once
// Sits on the camera to capture: a request makes the camera draw into a temporary picture once, and
// after that render the picture is saved as a PNG in the player's data folder.
#include <memory>

#include "engine/Component.hpp"
#include "engine/Render.hpp"

namespace nw {

class ScreeshotHandler final : public Component {
public:
    static constexpr const char* kFileName = "/CameraScreenshot.png";
    static constexpr int kDepthBits = 16;

    static inline Ref<ScreeshotHandler> instance;  // the last handler created
    Ref<Camera> myCamera;
    bool takeScreenshotOnNextFrame = false;

    void awake() override;
    void onPostRender() override;

    void TakeScreenshot(int width, int height);
    static void TakeScreenshot_Static(int width, int height);

private:
    void save(const RenderTarget& target);
    void giveBackTarget();
    std::shared_ptr<RenderTarget> target_;
};

}  // namespace nw

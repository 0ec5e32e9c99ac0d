#include "frontend/screenshot/ScreeshotHandler.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/ImageEncoder.hpp"

namespace nw {

void ScreeshotHandler::awake() {
    instance = Ref<ScreeshotHandler>(this);
    myCamera = Ref<Camera>(gameObject().getComponent<Camera>());
}

void ScreeshotHandler::TakeScreenshot(int width, int height) {
    Camera& camera = *myCamera;
    giveBackTarget();  // a second request before the render replaces the first instead of leaking it
    target_ = engine().getTemporaryTarget(width, height, kDepthBits);
    camera.targetTexture = target_;
    takeScreenshotOnNextFrame = true;
}

void ScreeshotHandler::TakeScreenshot_Static(int width, int height) {
    if (!instance) throw NullReference("no ScreeshotHandler in the scene");
    instance->TakeScreenshot(width, height);
}

void ScreeshotHandler::onPostRender() {
    if (!takeScreenshotOnNextFrame) return;
    takeScreenshotOnNextFrame = false;
    const std::shared_ptr<RenderTarget> target = target_;
    // Whatever happens while saving, the camera goes back to drawing on the screen.
    struct Restore {
        ScreeshotHandler& self;
        ~Restore() { self.giveBackTarget(); }
    } restore{*this};
    if (target) save(*target);
}

void ScreeshotHandler::save(const RenderTarget& target) {
    const std::vector<unsigned char> image =
        target.rgba;  // the picture, copied out before the target goes back
    // The player's folder: an installed game cannot write to its own data.
    const std::string path = engine().paths().persistent(kFileName);
    ImageEncoder* encoder = engine().services().find<ImageEncoder>();
    std::string error = "this device cannot encode pictures";
    if (encoder && encoder->writePng(path, target.width, target.height, image, error)) {
        engine().log().write("Saved CameraScreenshot.png to " + path);
        return;
    }
    engine().log().error("Could not save " + path + ": " + error);
}

void ScreeshotHandler::giveBackTarget() {
    if (!target_) return;
    engine().releaseTemporaryTarget(target_);
    if (Camera* camera = myCamera.get(); camera && camera->targetTexture == target_)
        camera->targetTexture = nullptr;
    target_.reset();
}

}  // namespace nw

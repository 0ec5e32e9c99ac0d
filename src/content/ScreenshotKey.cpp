/*
 * Puts the capture component on one camera of a finished scene, and adds a GameHandler object if
 * the scene has none.
 */
#include "content/ScreenshotKey.hpp"

#include "engine/GameObject.hpp"
#include "frontend/screenshot/GameHandler.hpp"
#include "frontend/screenshot/ScreeshotHandler.hpp"

namespace nw {

void addScreenshotKey(Scene& scene) {
    // This also makes a second call on the same scene harmless.
    if (scene.findComponent<ScreeshotHandler>()) return;
    const std::vector<Camera*> cameras = scene.cameras();
    if (cameras.empty()) return;
    // Stays the choice when no camera has the name.
    Camera* main = cameras.front();
    for (Camera* camera : cameras)
        if (camera->gameObject().name() == "Main Camera") {
            main = camera;
            break;
        }
    main->gameObject().addComponent<ScreeshotHandler>();
    if (!scene.findComponent<GameHandler>()) scene.createObject("GameHandler").addComponent<GameHandler>();
}

}  // namespace nw

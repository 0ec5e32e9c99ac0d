#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "frontend/boot/IntroScript.hpp"
#include "frontend/ads/LoadZAMU_ADS.hpp"

namespace nw {

void buildBootScene(Scene& scene) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.addComponent<Camera>();

    GameObject& canvas = ui::canvas(scene);
    ui::image(scene, canvas, "Backdrop", {640, 360}, {1280, 720}, nullptr, {0.0f, 0.0f, 0.0f, 1.0f});
    ui::image(scene, canvas, "StudioLogo", {640, 390}, {640, 140},
              ui::caption("studio_logo", "NIGHTWAKE", {0.85f, 0.1f, 0.1f, 1.0f}));
    ui::label(scene, canvas, "Tagline", {640, 290}, {900, 50}, "a night that never ends", 26,
              {0.6f, 0.6f, 0.6f, 1.0f});

    scene.createObject("IntroScript").addComponent<IntroScript>();
    // The first scene of every launch: the SDK is set up before any scene asks it for an ad.
    scene.createObject("LoadZAMU_ADS").addComponent<LoadZAMU_ADS>().ads =
        scene.engine().services().find<AdMediation>();
}

}  // namespace nw

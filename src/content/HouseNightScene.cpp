#include "content/Scenes.hpp"
#include "content/house/House.hpp"
#include "content/house/PlayerRig.hpp"
#include "frontend/screenshot/GameHandler.hpp"
#include "frontend/screenshot/ScreeshotHandler.hpp"

namespace nw {

// The house at night: every room light off but the salon's, the flashlight on, the player in the
// bedroom. What the window device is measured in, and the screenshot key works here.
void buildHouseNightScene(Scene& scene) {
    House house = buildHouse(scene);
    for (auto& [room, light] : house.lights)
        if (light) light->setActive(room == "salon");
    PlayerRig rig = buildPlayerRig(scene, house.spot("dormitorio").transform().position(), 90.0f);
    rig.flashlight->setActive(true);
    rig.camera->addComponent<ScreeshotHandler>();
    scene.createObject("GameHandler").addComponent<GameHandler>();
}

}  // namespace nw

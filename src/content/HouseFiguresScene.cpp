#include "content/Scenes.hpp"
#include "content/house/House.hpp"
#include "content/house/PlayerRig.hpp"
#include "frontend/screenshot/GameHandler.hpp"
#include "frontend/screenshot/ScreeshotHandler.hpp"

namespace nw {

// The dark house with its figures standing where the story and the run show them: seated and
// standing Ana in the salon, the woman in the bathroom. Every room light off, the flashlight on, the
// player in the salon's doorway: what the figures are judged on in the rooms they frighten in.
void buildHouseFiguresScene(Scene& scene) {
    House house = buildHouse(scene);
    for (auto& [room, light] : house.lights)
        if (light) light->setActive(false);
    for (const char* figure : {"ana_sentada_salon", "ana_levantada_salon", "mujer_banio"})
        house.prop(figure).setActive(true);
    PlayerRig rig = buildPlayerRig(scene, house.lightSwitch("salon").transform().position(), 90.0f);
    rig.flashlight->setActive(true);
    rig.camera->addComponent<ScreeshotHandler>();
    scene.createObject("GameHandler").addComponent<GameHandler>();
}

}  // namespace nw

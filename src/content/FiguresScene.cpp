// The figures in their places in the house, each with a viewpoint in front of it: what their look is
// judged on, by the flashlight alone in the dark house ("FiguresNight") or with the lights on
// ("Figures"). `goto ver_<figure>` puts the player there, looking at it.
#include <cmath>

#include "content/ContentKit.hpp"
#include "content/Scenes.hpp"
#include "content/figures/Figures.hpp"
#include "content/house/House.hpp"
#include "content/house/PlayerRig.hpp"
#include "engine/References.hpp"
#include "frontend/screenshot/GameHandler.hpp"
#include "frontend/screenshot/ScreeshotHandler.hpp"

namespace nw {

namespace {

// Stepping onto a viewpoint turns the player to its figure and tilts the view (and the flashlight
// with it) to the figure's face.
class Viewpoint final : public Component {
public:
    Ref<GameObject> player, camera;
    float yawDegrees = 0.0f, pitchDegrees = 0.0f;
    void references(References& r) const override { r.need("player", player).need("camera", camera); }
    void onTriggerEnter(Collider& other) override {
        if (!other.gameObject().compareTag("Player")) return;
        player->transform().setEulerAngles({0.0f, yawDegrees, 0.0f});
        camera->transform().setLocalEulerAngles({pitchDegrees, 0.0f, 0.0f});
    }
};

struct Shown {
    const char* figure;  // a house prop, shown
    const char* alsoShown;
    float distance;      // of the viewpoint, along the way the figure faces
    float lookAtHeight;  // above the floor
};

const Shown kShown[] = {
    {"ana_sentada_banio", nullptr, 1.1f, 0.5f},
    {"ana_levantada_cocina", nullptr, 1.2f, 1.0f},
    {"mujer_banio", nullptr, 1.3f, 1.4f},
    {"osito_cuerpo_salon", "osito_cabeza_salon", 0.45f, 0.2f},
    {"ana_levantada_principal", nullptr, 1.0f, 1.05f},
    {"mujer_sotano", nullptr, 1.4f, 1.4f},
};

void viewpoint(Scene& scene, House& house, const Shown& s, PlayerRig& rig) {
    GameObject& figure = house.prop(s.figure);
    figure.setActive(true);
    if (s.alsoShown) house.prop(s.alsoShown).setActive(true);
    const float facing = glm::radians(figures::facingOf(figure));
    const glm::vec3 at = figure.transform().position();
    const float floorY = house.layout->roomAt(at)->baseY();
    const glm::vec3 from =
        glm::vec3(at.x, floorY, at.z) + glm::vec3(std::sin(facing), 0, std::cos(facing)) * s.distance;
    GameObject& o =
        kit::volume(scene, std::string("ver_") + s.figure, from, {0.3f, 2.0f, 0.3f}, kit::VolumeOrigin::Feet);
    auto& v = o.addComponent<Viewpoint>();
    v.player = rig.player;
    v.camera = rig.camera;
    v.yawDegrees = figures::yawToward(from, at);
    v.pitchDegrees = glm::degrees(std::atan2(PlayerRig::kEyeHeight - s.lookAtHeight, s.distance));
}

void buildFigures(Scene& scene, bool night) {
    House house = buildHouse(scene);
    if (night)
        for (auto& [room, light] : house.lights)
            if (light) light->setActive(false);
    PlayerRig rig = buildPlayerRig(scene, house.spot("dormitorio").transform().position());
    for (const Shown& s : kShown) viewpoint(scene, house, s, rig);
    rig.flashlight->setActive(night);
    rig.canvas->setActive(false);  // nothing in front of the figures
    rig.camera->addComponent<ScreeshotHandler>();
    scene.createObject("GameHandler").addComponent<GameHandler>();
}

}  // namespace

void buildFiguresScene(Scene& scene) {
    buildFigures(scene, false);
}
void buildFiguresNightScene(Scene& scene) {
    buildFigures(scene, true);
}

}  // namespace nw

// The figures side by side in a bare room, each with a place to look at it from: what their look is
// judged on, by the flashlight alone ("FiguresNight") or under the room's light ("Figures").
#include "content/ContentKit.hpp"
#include "content/Scenes.hpp"
#include "content/figures/Figures.hpp"
#include "content/house/PlayerRig.hpp"
#include "engine/Physics.hpp"
#include "engine/References.hpp"
#include "frontend/screenshot/GameHandler.hpp"
#include "frontend/screenshot/ScreeshotHandler.hpp"

namespace nw {

namespace {

constexpr float kSpacing = 1.6f, kDepth = 2.2f, kWidth = 9.0f, kHeight = 2.6f;
constexpr float kFacingTheViewer = 180.0f;

void room(Scene& scene) {
    using Shape = MeshRenderer::Shape;
    const glm::vec4 boards{0.3f, 0.21f, 0.13f, 1}, paper{0.42f, 0.4f, 0.34f, 1};
    const float cx = kWidth * 0.5f - 0.8f;
    kit::meshPart(scene, "suelo", nullptr, {cx, -0.05f, 1.5f}, Shape::Box, {kWidth, 0.1f, 6.0f}, boards)
        .addComponent<BoxCollider>()
        .size = {kWidth, 0.1f, 6.0f};
    kit::meshPart(scene, "techo", nullptr, {cx, kHeight + 0.05f, 1.5f}, Shape::Box, {kWidth, 0.1f, 6.0f},
                  {0.7f, 0.7f, 0.68f, 1});
    kit::meshPart(scene, "pared", nullptr, {cx, kHeight * 0.5f, kDepth + 0.9f}, Shape::Box,
                  {kWidth, kHeight, 0.1f}, paper);
    kit::meshPart(scene, "pared_detras", nullptr, {cx, kHeight * 0.5f, -1.5f}, Shape::Box,
                  {kWidth, kHeight, 0.1f}, paper);
}

// Stepping onto a viewpoint tilts the player's view down to its figure, flashlight and all.
class ViewpointPitch final : public Component {
public:
    Ref<GameObject> camera;
    float pitchDegrees = 0.0f;
    void references(References& r) const override { r.need("camera", camera); }
    void onTriggerEnter(Collider& other) override {
        if (other.gameObject().compareTag("Player"))
            camera->transform().setLocalEulerAngles({pitchDegrees, 0, 0});
    }
};

// A viewpoint named `name`, `distance` in front of the figure at x: near enough to see its face, far
// enough to see all of it.
void viewpoint(Scene& scene, const std::string& name, float x, float distance, float pitch,
               GameObject& camera) {
    GameObject& o =
        kit::volume(scene, name, {x, 0.0f, kDepth - distance}, {0.3f, 2.0f, 0.3f}, kit::VolumeOrigin::Feet);
    auto& v = o.addComponent<ViewpointPitch>();
    v.camera = camera;
    v.pitchDegrees = pitch;
}

void buildFigures(Scene& scene, bool night) {
    room(scene);
    const auto at = [](int i) { return glm::vec3(static_cast<float>(i) * kSpacing, 0.0f, kDepth); };
    figures::ana(scene, "ana_sentada", nullptr, at(0), kFacingTheViewer, figures::AnaPose::Seated);
    figures::ana(scene, "ana_levantada", nullptr, at(1), kFacingTheViewer, figures::AnaPose::Standing);
    figures::woman(scene, "mujer", nullptr, at(2), kFacingTheViewer);
    figures::teddy(scene, "osito", nullptr, at(3) + glm::vec3(0.0f, 0.12f, 0.0f), kFacingTheViewer);
    figures::ana(scene, "ana_muerte", nullptr, at(4), kFacingTheViewer, figures::AnaPose::Screaming);
    const char* views[] = {"ver_ana_sentada", "ver_ana_levantada", "ver_mujer", "ver_osito",
                           "ver_ana_muerte"};

    GameObject& lamp = scene.createObject("luz_techo");
    lamp.transform().setPosition({kSpacing * 2.0f, kHeight - 0.3f, 1.0f});
    auto& light = lamp.addComponent<Light>();
    light.range = 9.0f;
    light.intensity = 1.1f;
    lamp.setActive(!night);

    PlayerRig rig = buildPlayerRig(scene, {0.0f, 0.0f, -1.0f});
    const float distances[] = {1.8f, 1.6f, 2.0f, 0.9f, 1.0f}, pitches[] = {30.0f, 15.0f, 6.0f, 48.0f, 14.0f};
    for (int i = 0; i < 5; ++i) viewpoint(scene, views[i], at(i).x, distances[i], pitches[i], *rig.camera);
    rig.flashlight->setActive(night);
    rig.canvas->setActive(false);  // nothing in front of the figures; the keys still walk and look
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

// A dark room lit only by the flashlight, a lit room behind a swinging door, and a dim red room beyond:
// what the window device is checked and measured on.
#include "content/ContentKit.hpp"
#include "content/Scenes.hpp"
#include "content/media/Sounds.hpp"
#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/References.hpp"
#include "frontend/screenshot/GameHandler.hpp"
#include "frontend/screenshot/ScreeshotHandler.hpp"

namespace nw {
namespace {

// The three rooms lie in a row along z, at 0 to 5, 5 to 10 and 10 to 15 m. They are centred on x
// 0, with the floor's surface at y 0. The fixed positions of furniture and lights below rely on
// these sizes and do not follow if they change.
constexpr float kRoomDepth = 5.0f, kRoomWidth = 5.0f, kRoomHeight = 3.0f, kWall = 0.1f;
constexpr float kDoorWidth = 1.2f, kDoorHeight = 2.1f;

// The overlay's light button: switches the salon's light and clicks.
class LightSwitch final : public Component {
public:
    Ref<Light> light;
    Ref<AudioSource> click;
    // Toggle follows both references without a test, so both are declared as needed.
    void references(References& r) const override { r.need("light", light).need("click", click); }
    void Toggle() {
        // The whole light object is switched, by its own flag. This component sits on the button,
        // so it can still answer the press that turns the light back on.
        light->gameObject().setActive(!light->gameObject().activeSelf());
        click->play();
    }
};

// The position is local to `parent`, or to the world without one. The renderer is returned so that
// a caller can set what the parameters leave out, such as the glow.
MeshRenderer& shape(Scene& scene, const std::string& name, MeshRenderer::Shape kind, glm::vec3 at,
                    glm::vec3 size, glm::vec4 color, GameObject* parent = nullptr) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(at);
    auto& m = o.addComponent<MeshRenderer>();
    m.shape = kind;
    m.size = size;
    m.color = color;
    return m;
}

MeshRenderer& box(Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
    return shape(scene, name, MeshRenderer::Shape::Box, at, size, color);
}

// A wall across the house at depth z, with a doorway in the middle.
void wallWithDoorway(Scene& scene, const std::string& name, float z, glm::vec4 color) {
    // With a 5 m wall and a 1.2 m doorway each side piece is 1.9 m wide and centred 1.55 m from
    // the middle, so it runs from 0.6 to 2.5 m. The piece above is 0.9 m high and fills 2.1 to 3
    // m.
    const float side = (kRoomWidth - kDoorWidth) * 0.5f;
    const float x = (kDoorWidth + side) * 0.5f;
    box(scene, name + "_left", {-x, kRoomHeight * 0.5f, z}, {side, kRoomHeight, kWall}, color);
    box(scene, name + "_right", {x, kRoomHeight * 0.5f, z}, {side, kRoomHeight, kWall}, color);
    const float lintel = kRoomHeight - kDoorHeight;
    box(scene, name + "_top", {0, kDoorHeight + lintel * 0.5f, z}, {kDoorWidth, lintel, kWall}, color);
}

// Builds floor, ceiling and the two long walls from depth z0 onwards. The ends stay open: the
// scene closes them with a doorway wall shared by two rooms or with a plain wall at the ends of
// the house.
void room(Scene& scene, const std::string& name, float z0, glm::vec4 wallColor) {
    const float zc = z0 + kRoomDepth * 0.5f;
    // The slab is lowered by half its thickness so that its upper face lies exactly at y 0; the
    // ceiling is raised in the same way to leave the full height free.
    box(scene, name + "_floor", {0, -kWall * 0.5f, zc}, {kRoomWidth, kWall, kRoomDepth},
        {0.35f, 0.25f, 0.18f, 1});
    box(scene, name + "_ceiling", {0, kRoomHeight + kWall * 0.5f, zc}, {kRoomWidth, kWall, kRoomDepth},
        {0.8f, 0.8f, 0.78f, 1});
    box(scene, name + "_wall_w", {-kRoomWidth * 0.5f, kRoomHeight * 0.5f, zc},
        {kWall, kRoomHeight, kRoomDepth}, wallColor);
    box(scene, name + "_wall_e", {kRoomWidth * 0.5f, kRoomHeight * 0.5f, zc},
        {kWall, kRoomHeight, kRoomDepth}, wallColor);
}

// `at` is the point on the floor under the table's middle. The top fills 0.72 to 0.78 m and the
// legs reach 0.74 m, so they end inside the top and leave no gap.
void table(Scene& scene, const std::string& name, glm::vec3 at) {
    const glm::vec4 wood{0.45f, 0.3f, 0.15f, 1};
    box(scene, name, at + glm::vec3(0, 0.75f, 0), {1.2f, 0.06f, 0.7f}, wood);
    for (float sx : {-0.52f, 0.52f})
        for (float sz : {-0.28f, 0.28f})
            box(scene, name + "_leg", at + glm::vec3(sx, 0.37f, sz), {0.06f, 0.74f, 0.06f}, wood);
}

void furnish(Scene& scene) {
    table(scene, "table", {-0.9f, 0, 2.6f});
    // Small things are placed by their middle: the glass is 0.16 m high at 0.86 m, so its foot
    // meets the table top at 0.78 m. Moving the table means moving the glass and the pill too,
    // since they are not its children.
    shape(scene, "glass", MeshRenderer::Shape::Cylinder, {-1.1f, 0.86f, 2.5f}, {0.08f, 0.16f, 0.08f},
          {0.7f, 0.85f, 1.0f, 0.4f});
    shape(scene, "pill", MeshRenderer::Shape::Sphere, {-0.7f, 0.80f, 2.7f}, {0.05f, 0.05f, 0.05f},
          {1, 1, 1, 1});
    box(scene, "bed", {1.4f, 0.3f, 3.4f}, {1.4f, 0.6f, 2.2f}, {0.55f, 0.1f, 0.12f, 1});
    box(scene, "pillow", {1.4f, 0.68f, 4.2f}, {1.0f, 0.16f, 0.4f}, {0.9f, 0.9f, 0.85f, 1});
    shape(scene, "teddy", MeshRenderer::Shape::Sphere, {0.8f, 0.25f, 1.6f}, {0.4f, 0.45f, 0.4f},
          {0.5f, 0.33f, 0.2f, 1});
    shape(scene, "teddy_head", MeshRenderer::Shape::Sphere, {0.8f, 0.6f, 1.6f}, {0.28f, 0.28f, 0.28f},
          {0.5f, 0.33f, 0.2f, 1});
    auto& key = shape(scene, "key", MeshRenderer::Shape::Box, {-1.8f, 0.05f, 4.2f}, {0.12f, 0.02f, 0.04f},
                      {0.95f, 0.8f, 0.2f, 1});
    // The key gives off some light of its own, so it can be made out on the dark floor outside the
    // flashlight's beam.
    key.emissive = 0.6f;
    table(scene, "table_salon", {0.8f, 0, 7.8f});
    box(scene, "sofa", {-1.3f, 0.4f, 8.0f}, {0.9f, 0.8f, 2.0f}, {0.2f, 0.3f, 0.45f, 1});
    shape(scene, "telephone", MeshRenderer::Shape::Box, {0.8f, 0.84f, 7.8f}, {0.25f, 0.1f, 0.18f},
          {0.1f, 0.1f, 0.1f, 1});
    shape(scene, "clock", MeshRenderer::Shape::Cylinder, {2.0f, 1.0f, 9.4f}, {0.5f, 2.0f, 0.5f},
          {0.3f, 0.2f, 0.1f, 1});
    // Six boards 0.45 m apart, from 0.3 m up to 2.55 m, which stays below the 3 m ceiling. They
    // share one name, so a search by name cannot tell them apart.
    for (int i = 0; i < 6; ++i)
        box(scene, "shelf", {-2.2f, 0.3f + 0.45f * static_cast<float>(i), 13.0f}, {0.4f, 0.04f, 1.6f},
            {0.4f, 0.3f, 0.2f, 1});
}

// Places the scene's fixed lights and hands the salon's back through `salon`, for the overlay's
// switch. The other two are not handed out.
void lights(Scene& scene, Ref<Light>& salon) {
    GameObject& salonLight = scene.createObject("luz_salon");
    salonLight.transform().setLocalPosition({0, 2.6f, 7.5f});
    auto& l = salonLight.addComponent<Light>();
    l.range = 7.0f;
    l.intensity = 1.3f;
    salon = Ref<Light>(l);
    // The visible lamp is an object of its own and not a child of the light, so the switch darkens
    // the room while this sphere keeps glowing.
    shape(scene, "lamp_salon", MeshRenderer::Shape::Sphere, {0, 2.75f, 7.5f}, glm::vec3(0.25f),
          {1, 0.95f, 0.8f, 1})
        .emissive = 1.0f;

    GameObject& red = scene.createObject("luz_sotano");
    red.transform().setLocalPosition({0, 2.4f, 12.5f});
    auto& r = red.addComponent<Light>();
    r.color = {1.0f, 0.2f, 0.15f};
    r.range = 5.0f;
    r.intensity = 0.9f;

    // The bedroom's own light exists but is off: the room is dark but for the flashlight.
    GameObject& bedroom = scene.createObject("luz_habitacion");
    bedroom.transform().setLocalPosition({0, 2.6f, 2.5f});
    bedroom.addComponent<Light>();
    bedroom.setActive(false);
}

// Sets up the camera just inside the back wall, at eye height. The flashlight is a component of
// the same object, so its beam goes wherever the camera looks.
void player(Scene& scene) {
    GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("Player");
    cam.transform().setLocalPosition({0.3f, 1.6f, 0.4f});
    cam.transform().setLocalEulerAngles({12.0f, -8.0f, 0.0f});
    cam.addComponent<Camera>().fogDensity = 0.09f;
    cam.addComponent<ScreeshotHandler>();
    auto& torch = cam.addComponent<Light>();
    torch.type = Light::Type::Spot;
    torch.color = {1.0f, 0.95f, 0.85f};
    torch.intensity = 1.8f;
    torch.range = 10.0f;
    torch.spotAngle = 50.0f;
    scene.createObject("GameHandler").addComponent<GameHandler>();
}

// `salon` must already point at the light, because the switch gets its own copy of the reference
// here.
void overlay(Scene& scene, Ref<Light> salon) {
    GameObject& canvas = ui::canvas(scene);
    // The title mixes accented letters, opening punctuation and a long dash, so text beyond plain
    // ASCII can be checked on screen.
    ui::label(scene, canvas, "Title", {640, 680}, {1200, 50},
              "DeviceTest — ¿Dónde está la llave? Ñandú, pingüino", 26, {0.85f, 0.85f, 0.85f, 1.0f});
    AudioSource& click = kit::sound(scene, "click", media::sound(media::Sound::Click));
    // kit::press adds the switch to the button and binds the press at once, before the switch has
    // its references. They are filled in right after, while the scene is still being built.
    auto& lightSwitch = kit::press(ui::button(scene, canvas, "button_light", {1140, 70}, {200, 70},
                                              ui::caption("light", "LUZ", {0, 0, 0, 1})),
                                   &LightSwitch::Toggle);
    lightSwitch.light = salon;
    lightSwitch.click = Ref<AudioSource>(click);
}

}  // namespace

void buildDeviceTestScene(Scene& scene) {
    room(scene, "habitacion", 0.0f, {0.5f, 0.55f, 0.5f, 1});
    room(scene, "salon", kRoomDepth, {0.6f, 0.5f, 0.4f, 1});
    room(scene, "sotano", kRoomDepth * 2, {0.4f, 0.4f, 0.45f, 1});
    // This wall and end_wall close the house at depths 0 and 15, where no neighbouring room
    // follows.
    box(scene, "back_wall", {0, kRoomHeight * 0.5f, 0}, {kRoomWidth, kRoomHeight, kWall},
        {0.5f, 0.55f, 0.5f, 1});
    wallWithDoorway(scene, "wall_1", kRoomDepth, {0.5f, 0.5f, 0.5f, 1});
    wallWithDoorway(scene, "wall_2", kRoomDepth * 2, {0.5f, 0.5f, 0.5f, 1});
    box(scene, "end_wall", {0, kRoomHeight * 0.5f, kRoomDepth * 3}, {kRoomWidth, kRoomHeight, kWall},
        {0.4f, 0.4f, 0.45f, 1});

    GameObject& door = scene.createObject("PuertaSalon");
    // The object stands at the left edge of the doorway, at x -0.6, and acts as the hinge. The
    // mesh is shifted by half its width, so the closed leaf covers -0.6 to 0.6 and turns about its
    // edge, not its middle.
    door.transform().setLocalPosition({-kDoorWidth * 0.5f, 0, kRoomDepth});
    auto& leaf = door.addComponent<MeshRenderer>();
    leaf.size = {kDoorWidth, kDoorHeight, 0.05f};
    leaf.offset = {kDoorWidth * 0.5f, kDoorHeight * 0.5f, 0};
    leaf.color = {0.5f, 0.35f, 0.2f, 1};
    auto& swing = door.addComponent<Animator>();
    // The leaf turns 100 degrees about the vertical axis in 2 seconds. It is told to open while
    // the scene is built, and nothing in this scene tells it to close.
    swing.swingEuler = {0, -100.0f, 0};
    swing.swingSeconds = 2.0f;
    swing.setBool("open", true);

    furnish(scene);
    // The order matters from here: the reference is empty until lights() fills it, and overlay()
    // passes it on to the switch.
    Ref<Light> salon;
    lights(scene, salon);
    player(scene);
    overlay(scene, salon);
}

}  // namespace nw

#include "content/house/HouseProps.hpp"

#include <string>
#include <vector>

#include "content/figures/Figures.hpp"
#include "content/house/Furniture.hpp"

namespace nw {

namespace {

using Shape = MeshRenderer::Shape;

struct PropSpec {
    const char* name;
    const char* room;
    glm::vec3 at;  // metres from the room's south-west corner; y above its floor
    Shape shape;
    glm::vec3 size;
    glm::vec3 color;
    bool active = true;
    float emissive = 0.0f;
    bool marker = false;  // a small light that makes it findable in the dark (the keys)
};

const glm::vec3 kWhite{0.9f, 0.9f, 0.88f}, kBrass{0.85f, 0.7f, 0.25f}, kPaper{0.92f, 0.88f, 0.75f},
    kWater{0.55f, 0.7f, 0.85f}, kPale{0.82f, 0.82f, 0.86f}, kBlack{0.05f, 0.05f, 0.05f};

// The things on the furniture (Furniture.cpp gives the heights they lie at), away from the room
// centres and the doorways.
const std::vector<PropSpec>& table() {
    static const std::vector<PropSpec> t = {
        // Bedroom: the bed, the nightstand with diary and pill, the note, the story's flashlight.
        {"diario", "dormitorio", {2.15f, 0.52f, 0.4f}, Shape::Box, {0.22f, 0.04f, 0.3f}, {0.3f, 0.1f, 0.05f}},
        {"pastilla",
         "dormitorio",
         {2.35f, 0.52f, 0.3f},
         Shape::Sphere,
         {0.05f, 0.03f, 0.05f},
         kWhite,
         true,
         0.2f},
        {"nota_dormitorio", "dormitorio", {0.4f, 0.76f, 5.5f}, Shape::Box, {0.2f, 0.01f, 0.28f}, kPaper},
        {"llave_dormitorio",
         "dormitorio",
         {3.4f, 0.87f, 5.6f},
         Shape::Box,
         {0.12f, 0.02f, 0.05f},
         kBrass,
         true,
         0.3f,
         true},
        {"linterna", "dormitorio", {0.8f, 0.86f, 5.5f}, Shape::Cylinder, {0.05f, 0.22f, 0.05f}, kBlack},
        // Bathroom.
        {"nota_banio", "banio", {3.0f, 0.91f, 2.62f}, Shape::Box, {0.2f, 0.01f, 0.28f}, kPaper},
        {"linterna_banio",
         "banio",
         {2.6f, 0.11f, 0.4f},
         Shape::Cylinder,
         {0.05f, 0.22f, 0.05f},
         kBlack,
         false},
        // Storage room: the telephone cable, loose and fixed.
        {"cable_suelto", "trastero", {1.5f, 0.02f, 2.6f}, Shape::Box, {1.2f, 0.03f, 0.03f}, kBlack},
        {"cable_arreglado", "trastero", {1.5f, 2.3f, 2.95f}, Shape::Box, {1.2f, 0.03f, 0.03f}, kBlack, false},
        {"nota_trastero", "trastero", {0.8f, 1.01f, 0.3f}, Shape::Box, {0.2f, 0.01f, 0.28f}, kPaper},
        {"llave_trastero",
         "trastero",
         {2.2f, 1.01f, 0.3f},
         Shape::Box,
         {0.12f, 0.02f, 0.05f},
         kBrass,
         true,
         0.3f,
         true},
        {"linterna_trastero",
         "trastero",
         {1.5f, 1.11f, 0.3f},
         Shape::Cylinder,
         {0.05f, 0.22f, 0.05f},
         kBlack,
         false},
        // Kitchen: the glass of water, full and being drunk.
        {"vaso1", "cocina", {0.4f, 0.96f, 1.0f}, Shape::Cylinder, {0.07f, 0.12f, 0.07f}, kWater, true, 0.1f},
        {"vaso2", "cocina", {0.4f, 0.96f, 1.0f}, Shape::Cylinder, {0.07f, 0.12f, 0.07f}, kPale, false},
        {"pastilla_cocina",
         "cocina",
         {0.45f, 0.91f, 1.55f},
         Shape::Sphere,
         {0.05f, 0.03f, 0.05f},
         kWhite,
         true,
         0.2f},
        {"nota_cocina", "cocina", {0.4f, 0.91f, 1.25f}, Shape::Box, {0.2f, 0.01f, 0.28f}, kPaper},
        {"linterna_cocina",
         "cocina",
         {0.35f, 1.01f, 1.95f},
         Shape::Cylinder,
         {0.05f, 0.22f, 0.05f},
         kBlack,
         false},
        // Entrance hall: the telephone by the stairs.
        {"telefono", "entrada", {3.5f, 0.86f, 3.5f}, Shape::Box, {0.22f, 0.12f, 0.18f}, kBlack, true, 0.05f},
        // Salon: the story key on the sofa, the run's on the sideboard.
        {"llave", "salon", {2.6f, 0.46f, 0.6f}, Shape::Box, {0.12f, 0.02f, 0.05f}, kBrass, true, 0.3f, true},
        {"llave_salon",
         "salon",
         {0.35f, 0.81f, 3.5f},
         Shape::Box,
         {0.12f, 0.02f, 0.05f},
         kBrass,
         true,
         0.3f,
         true},
        // Lounge and dining room: the keys of the last night.
        {"llave_1", "sala", {0.5f, 0.51f, 0.5f}, Shape::Box, {0.12f, 0.02f, 0.05f}, kBrass, true, 0.3f, true},
        {"llave_2",
         "comedor",
         {2.0f, 0.79f, 3.2f},
         Shape::Box,
         {0.12f, 0.02f, 0.05f},
         kBrass,
         true,
         0.3f,
         true},
        // The note of the last night, on the upstairs hallway floor.
        {"nota", "pasillo_arriba", {0.5f, 0.01f, 11.3f}, Shape::Box, {0.2f, 0.01f, 0.28f}, kPaper},
        // Basement: the second cable, the woman, the key.
        {"cable_sotano_suelto", "sotano", {5.6f, 0.02f, 4.0f}, Shape::Box, {0.03f, 0.03f, 1.2f}, kBlack},
        {"cable_sotano_arreglado",
         "sotano",
         {5.85f, 1.5f, 4.0f},
         Shape::Box,
         {0.03f, 0.03f, 1.2f},
         kBlack,
         false},
        {"llave_sotano",
         "sotano",
         {5.5f, 0.81f, 0.6f},
         Shape::Box,
         {0.12f, 0.02f, 0.05f},
         kBrass,
         true,
         0.3f,
         true},
        // Attic.
        {"nota_desvan", "desvan", {0.5f, 0.01f, 0.5f}, Shape::Box, {0.2f, 0.01f, 0.28f}, kPaper},
        {"llave_desvan",
         "desvan",
         {0.5f, 0.01f, 7.5f},
         Shape::Box,
         {0.12f, 0.02f, 0.05f},
         kBrass,
         true,
         0.3f,
         true},
    };
    return t;
}

// Rooms where opening the door may show Ana: seated, standing, or her teddy bear (head and body).
const char* const kAnaRooms[] = {"banio", "cocina", "trastero", "salon", "desvan", "sotano"};
// Places where only standing Ana appears: at the main door and at the basement and storage-room exits.
// Each looks where the player comes from: the hallway, the basement stairs, the storage room's door.
struct AnaPlace {
    const char* name;
    const char* room;
    glm::vec2 at;
    glm::vec2 looksAt{0.0f};  // both in metres from the room's corner
};
const AnaPlace kStandingAna[] = {
    {"ana_levantada_principal", "entrada", {1.0f, 1.0f}, {4.0f, 2.0f}},
    {"ana_levantada_salida_sotano", "pasillo", {1.0f, 13.0f}, {1.0f, 16.0f}},
    {"ana_levantada_salida_trastero", "pasillo_arriba", {1.0f, 11.5f}, {0.0f, 10.5f}}};

GameObject& addProp(Scene& scene, House& house, const std::string& name, const house::Room& room,
                    glm::vec3 at, Shape shape, glm::vec3 size, glm::vec3 color, float emissive = 0.0f) {
    GameObject& o = scene.createObject(name, house.root.get());
    o.transform().setPosition({room.min.x + at.x, room.baseY() + at.y, room.min.y + at.z});
    auto& mesh = o.addComponent<MeshRenderer>();
    mesh.shape = shape;
    mesh.size = size;
    mesh.color = glm::vec4(color, 1.0f);
    mesh.emissive = emissive;
    house.props[name] = o;
    return o;
}

void addMarker(Scene& scene, GameObject& key) {
    GameObject& glow = scene.createObject("luz_" + key.name(), &key);
    glow.transform().setLocalPosition({0.0f, 0.15f, 0.0f});
    auto& l = glow.addComponent<Light>();
    l.color = {1.0f, 0.85f, 0.4f};
    l.intensity = 0.6f;
    l.range = 1.5f;
}

// The woman of the telephone calls, in the bathroom, the basement and the hallway; her head is its
// own object so that a chapter can turn it.
const AnaPlace kWoman[] = {{"mujer_banio", "banio", {1.0f, 0.6f}},
                           {"mujer_sotano", "sotano", {5.0f, 7.2f}},
                           {"mujer_pasillo", "pasillo", {1.0f, 15.4f}}};

glm::vec3 onFloor(const house::Room& room, glm::vec2 at) {
    return {room.min.x + at.x, room.baseY(), room.min.y + at.y};
}

// A figure in a room looks at the doorway the player comes in by (the room's first).
float facingTheDoor(const house::HouseLayout& layout, const house::Room& room, glm::vec3 at) {
    for (const house::Doorway& d : layout.doorways)
        if (d.roomA == room.name || d.roomB == room.name)
            return figures::yawToward(at, {d.at.x, at.y, d.at.y});
    return figures::yawToward(at, {room.center().x, at.y, room.center().y});
}

GameObject& keep(House& house, GameObject& figure, bool active = false) {
    house.props[figure.name()] = figure;
    figure.setActive(active);
    return figure;
}

void addAna(Scene& scene, House& house, const std::string& name, glm::vec3 feet, float yaw, bool seated) {
    keep(house, figures::ana(scene, name, house.root.get(), feet, yaw,
                             seated ? figures::AnaPose::Seated : figures::AnaPose::Standing)
                    .root);
}

void addRoomAnas(Scene& scene, House& house, const house::Room& room) {
    const glm::vec2 size = room.max - room.min;
    const glm::vec2 corner = size * glm::vec2(0.25f, 0.75f);  // away from the centre the walks cross
    const glm::vec3 seat = onFloor(room, corner);
    const float yaw = facingTheDoor(*house.layout, room, seat);
    addAna(scene, house, "ana_sentada_" + room.name, seat, yaw, true);
    addAna(scene, house, "ana_levantada_" + room.name, onFloor(room, corner + glm::vec2(0.6f, 0.0f)), yaw,
           false);
    const glm::vec3 teddy = onFloor(room, corner - glm::vec2(0.0f, 0.5f));
    keep(house, figures::teddyBody(scene, "osito_cuerpo_" + room.name, house.root.get(),
                                   teddy + glm::vec3(0.0f, 0.12f, 0.0f), yaw));
    keep(house, figures::teddyHead(scene, "osito_cabeza_" + room.name, house.root.get(),
                                   teddy + glm::vec3(0.0f, 0.33f, 0.0f), yaw));
}

}  // namespace

void addHouseProps(Scene& scene, House& house) {
    const house::HouseLayout& layout = *house.layout;
    addFurniture(scene, house);
    for (const PropSpec& p : table()) {
        GameObject& o =
            addProp(scene, house, p.name, *layout.room(p.room), p.at, p.shape, p.size, p.color, p.emissive);
        if (p.marker) addMarker(scene, o);
        o.setActive(p.active);
    }
    for (const char* room : kAnaRooms) addRoomAnas(scene, house, *layout.room(room));
    for (const AnaPlace& a : kStandingAna) {
        const house::Room& room = *layout.room(a.room);
        const glm::vec3 feet = onFloor(room, a.at);
        addAna(scene, house, a.name, feet, figures::yawToward(feet, onFloor(room, a.looksAt)), false);
    }
    for (const AnaPlace& w : kWoman) {
        const house::Room& room = *layout.room(w.room);
        const glm::vec3 feet = onFloor(room, w.at);
        // The hallway's woman stands with her back to the player, until a chapter turns her head.
        const float yaw = std::string(w.room) == "pasillo" ? 0.0f : facingTheDoor(layout, room, feet);
        const figures::Figure woman = figures::woman(scene, w.name, house.root.get(), feet, yaw);
        keep(house, woman.root);
        keep(house, woman.head, true);
    }
    // The teddy the basement woman gives way to, sitting where she stood, and the one that falls.
    const house::Room& cellar = *layout.room("sotano");
    const glm::vec3 seat = onFloor(cellar, {5.0f, 7.2f});
    keep(house, figures::teddy(scene, "osito_sotano", house.root.get(), seat + glm::vec3(0.0f, 0.15f, 0.0f),
                               facingTheDoor(layout, cellar, seat), 1.2f));
    const glm::vec3 falls = onFloor(cellar, {1.0f, 6.0f});
    keep(house, figures::teddy(scene, "osito_cayendo", house.root.get(), falls + glm::vec3(0.0f, 1.8f, 0.0f),
                               facingTheDoor(layout, cellar, falls), 1.3f));

    // The barrier at the top of the basement stairs: a chapter activates it to keep the player upstairs.
    const house::Room& well = *layout.room("escaleras_sotano");
    GameObject& barrier = addProp(scene, house, "barrera_sotano", well, {1.0f, 4.05f, 0.75f}, Shape::Box,
                                  {1.8f, 2.1f, 0.1f}, {0.2f, 0.15f, 0.1f});
    barrier.addComponent<BoxCollider>().size = {1.8f, 2.1f, 0.1f};
    barrier.setActive(false);
}

}  // namespace nw

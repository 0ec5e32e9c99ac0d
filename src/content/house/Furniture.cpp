#include "content/house/Furniture.hpp"

#include <cmath>
#include <string>

#include "content/ContentKit.hpp"
#include "content/house/House.hpp"
#include "content/media/Surfaces.hpp"
#include "engine/Physics.hpp"
#include "engine/Render.hpp"

namespace nw::furniture {

namespace {

using Shape = MeshRenderer::Shape;

const glm::vec3 kWood{0.35f, 0.24f, 0.15f}, kDarkWood{0.2f, 0.13f, 0.08f}, kLinen{0.86f, 0.84f, 0.78f},
    kWhite{0.9f, 0.9f, 0.88f}, kEnamel{0.85f, 0.86f, 0.84f}, kMetal{0.6f, 0.6f, 0.62f},
    kBrass{0.75f, 0.6f, 0.25f}, kGlass{0.18f, 0.2f, 0.22f}, kMirror{0.5f, 0.55f, 0.6f},
    kCardboard{0.5f, 0.38f, 0.24f}, kBlack{0.05f, 0.05f, 0.05f}, kWorktop{0.55f, 0.52f, 0.46f};

// What a part's surface is made of: its picture, tinted by the part's colour. Wood takes the plaster
// look as a worn finish (the plank look, laid in world metres, reads as brickwork on a wardrobe's
// side); brass, metal, glass and linen parts stay plain whatever the piece is made of.
enum class Material { Plain, Wood, Fabric };

SurfaceTextureRef pictureOf(Material m) {
    switch (m) {
        case Material::Wood:
            return media::surface({media::Pattern::Plaster, glm::vec3(1.0f), glm::vec3(0.78f), 0.7f});
        case Material::Fabric:
            return media::surface({media::Pattern::Plaster, glm::vec3(1.0f), glm::vec3(0.8f), 0.3f});
        case Material::Plain:
            break;
    }
    return nullptr;
}

bool accent(glm::vec3 c) {
    for (glm::vec3 a : {kBrass, kMetal, kGlass, kMirror, kBlack, kLinen, kWhite})
        if (c == a) return true;
    return false;
}

// Parts in the piece's own frame: x across its front, y up from the floor, z from the front (-z) to
// the back (+z). The piece's object carries its first part itself, the rest are children.
class Parts final {
public:
    Parts(Scene& scene, GameObject& root, glm::vec3 size) : scene_(scene), root_(root), size_(size) {}

    // The material of the parts made from now on.
    void use(Material m) { picture_ = pictureOf(m); }

    float w() const { return size_.x; }
    float h() const { return size_.y; }
    float d() const { return size_.z; }

    // A box from `min` to `max`.
    GameObject* box(glm::vec3 min, glm::vec3 max, glm::vec3 color) {
        return part(Shape::Box, min, max, color);
    }
    // An upright cylinder filling the box from `min` to `max`.
    GameObject* cylinder(glm::vec3 min, glm::vec3 max, glm::vec3 color) {
        return part(Shape::Cylinder, min, max, color);
    }
    // Four legs of `thick` square section under a top at `height`, set in by `inset` from the corners.
    void legs(float height, float thick, float inset, glm::vec3 color) {
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const glm::vec2 c{sx * (w() * 0.5f - inset - thick * 0.5f),
                                  sz * (d() * 0.5f - inset - thick * 0.5f)};
                box({c.x - thick * 0.5f, 0.0f, c.y - thick * 0.5f},
                    {c.x + thick * 0.5f, height, c.y + thick * 0.5f}, color);
            }
    }

private:
    GameObject* part(Shape shape, glm::vec3 min, glm::vec3 max, glm::vec3 color) {
        const glm::vec3 centre = (min + max) * 0.5f, size = max - min;
        GameObject* o = &root_;
        MeshRenderer* m = root_.getComponent<MeshRenderer>();
        if (!m) {
            m = &root_.addComponent<MeshRenderer>();
            m->shape = shape;
            m->size = size;
            m->offset = centre;
            m->color = glm::vec4(color, 1.0f);
        } else {
            o = &kit::meshPart(scene_, root_.name() + "_parte", &root_, centre, shape, size,
                               glm::vec4(color, 1.0f));
            m = o->getComponent<MeshRenderer>();
        }
        if (!accent(color)) m->texture = picture_;
        return o;
    }

    Scene& scene_;
    GameObject& root_;
    glm::vec3 size_;
    SurfaceTextureRef picture_ = pictureOf(Material::Wood);
};

// A frame down to the floor, the mattress, the headboard at the back, a pillow, and a blanket over
// the foot end hanging a little down the sides.
void bed(Parts& p, glm::vec3 color) {
    const float w = p.w(), d = p.d(), hw = w * 0.5f, hd = d * 0.5f;
    p.box({-hw, 0.0f, -hd}, {hw, 0.36f, hd}, kDarkWood);
    p.box({-hw, 0.0f, hd - 0.06f}, {hw, p.h(), hd}, kDarkWood);
    p.use(Material::Fabric);
    p.box({-hw + 0.04f, 0.36f, -hd + 0.04f}, {hw - 0.04f, 0.54f, hd - 0.06f}, kLinen);
    p.box({-hw * 0.6f, 0.54f, hd - 0.45f}, {hw * 0.6f, 0.65f, hd - 0.1f}, kWhite);
    p.box({-hw - 0.01f, 0.4f, -hd - 0.01f}, {hw + 0.01f, 0.58f, hd - 0.55f}, color);
}

// A cabinet with a drawer at the top of its front and a knob.
void nightstand(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    p.box({-hw, 0.0f, -hd}, {hw, h - 0.03f, hd}, color);
    p.box({-hw - 0.01f, h - 0.03f, -hd - 0.01f}, {hw + 0.01f, h, hd + 0.01f}, color * 0.8f);
    p.box({-hw + 0.04f, h - 0.17f, -hd - 0.01f}, {hw - 0.04f, h - 0.06f, -hd}, color * 1.2f);
    p.box({-0.02f, h - 0.13f, -hd - 0.03f}, {0.02f, h - 0.1f, -hd - 0.01f}, kBrass);
}

// A top on four legs.
void table(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    p.box({-hw, h - 0.04f, -hd}, {hw, h, hd}, color);
    p.legs(h - 0.04f, 0.05f, 0.04f, color * 0.8f);
}

// A seat on four legs with its back at the back; the sitter faces the front.
void chair(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f;
    p.box({-hw, 0.42f, -hd}, {hw, 0.46f, hd}, color);
    p.legs(0.42f, 0.04f, 0.01f, color * 0.8f);
    p.box({-hw, 0.46f, hd - 0.04f}, {hw, p.h(), hd}, color);
}

// A tall body with two doors, their handles, and a cornice.
void wardrobe(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    p.box({-hw, 0.0f, -hd + 0.02f}, {hw, h - 0.06f, hd}, color);
    p.box({-hw - 0.02f, h - 0.06f, -hd}, {hw + 0.02f, h, hd}, color * 0.75f);
    for (float side : {-1.0f, 1.0f}) {
        const float a = side < 0 ? -hw + 0.03f : 0.01f, b = side < 0 ? -0.01f : hw - 0.03f;
        p.box({a, 0.08f, -hd}, {b, h - 0.1f, -hd + 0.02f}, color * 1.15f);
        p.box({side * 0.05f - 0.012f, h * 0.45f, -hd - 0.03f}, {side * 0.05f + 0.012f, h * 0.55f, -hd},
              kBrass);
    }
}

// A chest with three drawers, each with its knob, and a top.
void drawers(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    p.box({-hw, 0.0f, -hd + 0.01f}, {hw, h - 0.03f, hd}, color);
    p.box({-hw - 0.01f, h - 0.03f, -hd - 0.01f}, {hw + 0.01f, h, hd + 0.01f}, color * 0.8f);
    const float step = (h - 0.12f) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        const float y0 = 0.06f + step * float(i);
        p.box({-hw + 0.03f, y0 + 0.02f, -hd}, {hw - 0.03f, y0 + step - 0.02f, -hd + 0.01f}, color * 1.2f);
        p.box({-0.03f, y0 + step * 0.45f, -hd - 0.03f}, {0.03f, y0 + step * 0.55f, -hd}, kBrass);
    }
}

// A base down to the floor, two seat cushions, the back and two arms.
void sofa(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    constexpr float kArm = 0.16f, kBack = 0.2f;
    p.use(Material::Fabric);
    p.box({-hw, 0.0f, -hd}, {hw, 0.3f, hd}, color * 0.8f);
    p.box({-hw + kArm, 0.3f, -hd + 0.02f}, {-0.01f, 0.45f, hd - kBack}, color);
    p.box({0.01f, 0.3f, -hd + 0.02f}, {hw - kArm, 0.45f, hd - kBack}, color);
    p.box({-hw, 0.3f, hd - kBack}, {hw, h, hd}, color * 0.9f);
    for (float side : {-1.0f, 1.0f})
        p.box({side > 0 ? hw - kArm : -hw, 0.3f, -hd}, {side > 0 ? hw : -hw + kArm, 0.62f, hd - kBack},
              color * 0.9f);
}

// A hollow tub: its floor, two long sides, two ends, and the taps at the back end.
void bathtub(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    constexpr float kSide = 0.07f;
    p.use(Material::Plain);
    p.box({-hw, 0.0f, -hd}, {hw, 0.12f, hd}, color);
    for (float side : {-1.0f, 1.0f}) {
        p.box({side > 0 ? hw - kSide : -hw, 0.12f, -hd}, {side > 0 ? hw : -hw + kSide, h, hd}, color);
        p.box({-hw + kSide, 0.12f, side > 0 ? hd - kSide : -hd}, {hw - kSide, h, side > 0 ? hd : -hd + kSide},
              color);
    }
    p.box({-hw + kSide, 0.12f, -hd + kSide}, {hw - kSide, 0.14f, hd - kSide}, color * 0.7f);
    p.cylinder({-0.025f, h, hd - 0.12f}, {0.025f, h + 0.18f, hd - 0.07f}, kMetal);
    p.box({-0.02f, h + 0.15f, hd - 0.2f}, {0.02f, h + 0.18f, hd - 0.07f}, kMetal);
}

// A pedestal basin with its bowl, tap and the mirror on the wall behind.
void basin(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    p.use(Material::Plain);
    p.box({-hw, h - 0.16f, -hd}, {hw, h, hd}, color);
    p.cylinder({-0.1f, 0.0f, -0.08f}, {0.1f, h - 0.16f, 0.12f}, color);
    p.box({-hw + 0.06f, h - 0.01f, -hd + 0.05f}, {hw - 0.06f, h + 0.001f, hd - 0.1f}, color * 0.65f);
    p.cylinder({-0.02f, h, hd - 0.08f}, {0.02f, h + 0.15f, hd - 0.04f}, kMetal);
    p.box({-hw * 0.75f, h + 0.35f, hd - 0.02f}, {hw * 0.75f, h + 0.85f, hd}, kMirror);
}

// Cupboards under a worktop, the doors' seams, and a sink with its tap.
void counter(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    p.use(Material::Plain);  // painted cupboards
    p.box({-hw, 0.08f, -hd + 0.03f}, {hw, h - 0.04f, hd}, color);
    p.box({-hw, 0.0f, -hd + 0.08f}, {hw, 0.08f, hd}, kBlack);
    p.box({-hw, h - 0.04f, -hd}, {hw, h, hd}, kWorktop);
    const int doors = std::max(1, int(p.w() / 0.6f));
    for (int i = 1; i < doors; ++i) {
        const float x = -hw + p.w() * float(i) / float(doors);
        p.box({x - 0.005f, 0.1f, -hd + 0.02f}, {x + 0.005f, h - 0.06f, -hd + 0.03f}, kBlack);
    }
    const float sink = -hw + 0.45f;
    p.box({sink - 0.22f, h - 0.01f, -hd + 0.1f}, {sink + 0.22f, h + 0.001f, hd - 0.12f}, kMetal * 0.6f);
    p.cylinder({sink - 0.02f, h, hd - 0.1f}, {sink + 0.02f, h + 0.22f, hd - 0.06f}, kMetal);
}

// A tall case: plinth, trunk with its glass and brass pendulum, the hood and the face with two hands.
void clock(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    p.box({-hw + 0.05f, 0.25f, -hd + 0.03f}, {hw - 0.05f, h - 0.5f, hd}, color);
    p.box({-hw, 0.0f, -hd}, {hw, 0.25f, hd}, color * 0.8f);
    p.box({-hw, h - 0.5f, -hd}, {hw, h, hd}, color * 0.9f);
    p.box({-hw + 0.1f, 0.45f, -hd + 0.02f}, {hw - 0.1f, h - 0.6f, -hd + 0.03f}, kGlass);
    p.box({-0.008f, 0.7f, -hd + 0.04f}, {0.008f, h - 0.62f, -hd + 0.05f}, kBrass);
    p.cylinder({-0.07f, 0.62f, -hd + 0.04f}, {0.07f, 0.76f, -hd + 0.06f}, kBrass);
    const float face = h - 0.25f;
    p.box({-hw + 0.04f, face - 0.18f, -hd - 0.01f}, {hw - 0.04f, face + 0.18f, -hd}, kLinen);
    p.box({-0.006f, face - 0.01f, -hd - 0.02f}, {0.006f, face + 0.13f, -hd - 0.01f}, kBlack);
    p.box({-0.01f, face - 0.006f, -hd - 0.02f}, {0.1f, face + 0.006f, -hd - 0.01f}, kBlack);
}

// Two uprights, a back and boards: the lowest board just above the floor, the top one at the top;
// `boards` boards in all, evenly spaced; a few boxes stand on the lower ones.
void shelves(Parts& p, glm::vec3 color, int boards) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    constexpr float kBoard = 0.025f;
    for (float side : {-1.0f, 1.0f})
        p.box({side > 0 ? hw - 0.03f : -hw, 0.0f, -hd}, {side > 0 ? hw : -hw + 0.03f, h, hd}, color * 0.85f);
    p.box({-hw + 0.03f, 0.0f, hd - 0.015f}, {hw - 0.03f, h, hd}, color * 0.7f);
    const float step = (h - 0.08f) / float(boards - 1);
    for (int i = 0; i < boards; ++i) {
        const float top = 0.08f + step * float(i);
        p.box({-hw + 0.03f, top - kBoard, -hd}, {hw - 0.03f, top, hd - 0.015f}, color);
    }
    // Boxes and books on the two lowest boards.
    for (int i = 0; i < 2 && i < boards - 1; ++i) {
        const float y = 0.08f + step * float(i);
        p.box({-hw + 0.08f, y, -hd + 0.04f},
              {-hw + 0.08f + std::min(0.35f, hw * 0.6f), y + step * 0.6f, hd - 0.05f},
              i == 0 ? kCardboard : kDarkWood);
    }
}

// A heavy top on legs with a shelf low between them.
void workbench(Parts& p, glm::vec3 color) {
    const float hw = p.w() * 0.5f, hd = p.d() * 0.5f, h = p.h();
    p.box({-hw, h - 0.06f, -hd}, {hw, h, hd}, color);
    p.legs(h - 0.06f, 0.08f, 0.02f, color * 0.8f);
    p.box({-hw + 0.05f, 0.15f, -hd + 0.05f}, {hw - 0.05f, 0.18f, hd - 0.05f}, color * 0.8f);
}

void parts(Parts& p, const Piece& piece) {
    switch (piece.kind) {
        case Kind::Bed:
            return bed(p, piece.color);
        case Kind::Nightstand:
            return nightstand(p, piece.color);
        case Kind::Table:
            return table(p, piece.color);
        case Kind::Chair:
            return chair(p, piece.color);
        case Kind::Wardrobe:
            return wardrobe(p, piece.color);
        case Kind::Drawers:
            return drawers(p, piece.color);
        case Kind::Sofa:
            return sofa(p, piece.color);
        case Kind::Bathtub:
            return bathtub(p, piece.color);
        case Kind::Basin:
            return basin(p, piece.color);
        case Kind::Counter:
            return counter(p, piece.color);
        case Kind::Clock:
            return clock(p, piece.color);
        case Kind::Shelves:
            return shelves(p, piece.color, piece.size.y > 1.2f ? 5 : 3);
        case Kind::Workbench:
            return workbench(p, piece.color);
    }
}

// The turn about the vertical that takes the piece's front (-z) to `facing`.
float yawDegrees(Facing facing) {
    switch (facing) {
        case Facing::South:
            return 0.0f;
        case Facing::North:
            return 180.0f;
        case Facing::East:
            return -90.0f;
        case Facing::West:
            return 90.0f;
    }
    return 0.0f;
}

const glm::vec3 kRed{0.45f, 0.1f, 0.1f}, kPlum{0.2f, 0.15f, 0.2f}, kSofa{0.25f, 0.12f, 0.1f},
    kOak{0.4f, 0.28f, 0.17f}, kPine{0.5f, 0.38f, 0.24f}, kCupboard{0.55f, 0.5f, 0.42f};

}  // namespace

// Each piece keeps to walls and corners, clear of the doorways (and the arc of each door's leaf) and
// of the room's centre, where the walks cross.
const std::vector<Piece>& standardPieces() {
    using F = Facing;
    static const std::vector<Piece> t = {
        // Tall pieces keep to inside walls: none stands before a window. Bedroom: the bed with its head
        // to the south wall, the bedside table, the desk with its chair, the wardrobe and the chest of
        // drawers along the north wall.
        {"cama", "dormitorio", Kind::Bed, {1.0f, 1.3f}, {1.5f, 0.88f, 2.1f}, F::North, kRed},
        {"mesilla", "dormitorio", Kind::Nightstand, {2.2f, 0.4f}, {0.5f, 0.5f, 0.4f}, F::North, kWood},
        {"armario", "dormitorio", Kind::Wardrobe, {1.8f, 5.62f}, {1.0f, 2.0f, 0.55f}, F::South, kWood},
        {"escritorio", "dormitorio", Kind::Table, {0.6f, 5.5f}, {1.0f, 0.75f, 0.7f}, F::South, kWood},
        {"silla_escritorio", "dormitorio", Kind::Chair, {0.6f, 4.85f}, {0.42f, 0.9f, 0.42f}, F::North, kWood},
        {"comoda", "dormitorio", Kind::Drawers, {3.4f, 5.65f}, {0.9f, 0.86f, 0.5f}, F::South, kWood},
        // Bathroom: the tub along the west wall, the basin under its mirror on the north wall.
        {"banera", "banio", Kind::Bathtub, {0.46f, 1.5f}, {0.72f, 0.58f, 1.7f}, F::North, kWhite},
        {"lavabo", "banio", Kind::Basin, {3.0f, 2.7f}, {0.6f, 0.9f, 0.4f}, F::South, kEnamel},
        // Storage room: shelves along the south wall; the note, the key and a flashlight lie on the middle
        // board.
        {"estanteria", "trastero", Kind::Shelves, {1.5f, 0.3f}, {2.4f, 1.92f, 0.4f}, F::North, kPine},
        // Kitchen: the counter along the west wall, a small table with two chairs in the north-east corner.
        {"mesa_cocina", "cocina", Kind::Counter, {0.4f, 1.15f}, {1.9f, 0.9f, 0.6f}, F::East, kCupboard},
        {"mesa_comer", "cocina", Kind::Table, {2.9f, 3.3f}, {0.9f, 0.75f, 0.7f}, F::South, kPine},
        {"silla_cocina_1", "cocina", Kind::Chair, {2.2f, 3.3f}, {0.42f, 0.9f, 0.42f}, F::East, kPine},
        {"silla_cocina_2", "cocina", Kind::Chair, {3.6f, 3.3f}, {0.42f, 0.9f, 0.42f}, F::West, kPine},
        // Entrance hall: the telephone's table.
        {"mesita_telefono", "entrada", Kind::Table, {3.5f, 3.5f}, {0.5f, 0.8f, 0.5f}, F::West, kWood},
        // Salon: the clock in the north-east corner, the sofa against the south wall, the sideboard.
        {"reloj", "salon", Kind::Clock, {3.72f, 3.68f}, {0.45f, 2.0f, 0.35f}, F::West, kDarkWood},
        {"sofa", "salon", Kind::Sofa, {2.0f, 0.5f}, {2.0f, 0.85f, 0.8f}, F::North, kSofa},
        {"aparador", "salon", Kind::Drawers, {0.35f, 3.25f}, {1.2f, 0.8f, 0.5f}, F::East, kWood},
        // Lounge: the sofa against the north wall, the low table with the key, the bookcase on the south
        // wall.
        {"sofa_sala", "sala", Kind::Sofa, {2.0f, 3.5f}, {2.0f, 0.85f, 0.8f}, F::South, kPlum},
        {"mesita_sala", "sala", Kind::Table, {0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, F::North, kWood},
        {"estanteria_sala", "sala", Kind::Shelves, {1.8f, 0.28f}, {1.2f, 1.8f, 0.35f}, F::North, kOak},
        // Dining room: the table with a chair at each end.
        {"mesa_comedor", "comedor", Kind::Table, {2.0f, 3.2f}, {2.0f, 0.78f, 0.9f}, F::South, kOak},
        {"silla_comedor_1", "comedor", Kind::Chair, {0.72f, 3.2f}, {0.42f, 0.95f, 0.42f}, F::East, kOak},
        {"silla_comedor_2", "comedor", Kind::Chair, {3.28f, 3.2f}, {0.42f, 0.95f, 0.42f}, F::West, kOak},
        // Basement: the workbench with the key, and shelves on the east wall.
        {"banco", "sotano", Kind::Workbench, {5.5f, 0.6f}, {0.8f, 0.8f, 0.6f}, F::North, kWood},
        {"estanteria_sotano", "sotano", Kind::Shelves, {5.7f, 2.2f}, {1.4f, 1.8f, 0.35f}, F::West, kPine},
        // The rooms nothing happens in, each with a piece of its own so that it is told from the next:
        // the hall's shoe chest, an armchair and its side table, a bookcase, a wardrobe; the attic's
        // old wardrobe and shelves.
        {"zapatero", "entrada", Kind::Drawers, {0.3f, 2.6f}, {1.0f, 0.9f, 0.4f}, F::East, kWood},
        {"sillon", "salita_1", Kind::Sofa, {0.6f, 0.55f}, {0.9f, 0.85f, 0.8f}, F::North, kSofa},
        {"mesita_salita", "salita_1", Kind::Table, {1.45f, 0.4f}, {0.45f, 0.55f, 0.45f}, F::North, kWood},
        {"estanteria_salita", "salita_2", Kind::Shelves, {2.0f, 0.28f}, {1.2f, 1.8f, 0.35f}, F::North, kOak},
        {"armario_salita", "salita_3", Kind::Wardrobe, {3.62f, 2.0f}, {1.2f, 2.0f, 0.55f}, F::West, kWood},
        {"armario_desvan", "desvan", Kind::Wardrobe, {5.6f, 4.9f}, {1.2f, 1.9f, 0.55f}, F::West, kDarkWood},
        {"estanteria_desvan", "desvan", Kind::Shelves, {3.0f, 0.3f}, {1.4f, 0.85f, 0.35f}, F::North, kPine},
    };
    return t;
}

GameObject& build(Scene& scene, House& house, const Piece& piece) {
    const house::Room& room = *house.layout->room(piece.room);
    GameObject& o = scene.createObject(piece.name, house.root.get());
    o.transform().setPosition({room.min.x + piece.at.x, room.baseY(), room.min.y + piece.at.y});
    o.transform().setRotation(glm::angleAxis(glm::radians(yawDegrees(piece.facing)), glm::vec3(0, 1, 0)));
    Parts p(scene, o, piece.size);
    parts(p, piece);
    auto& solid = o.addComponent<BoxCollider>();
    solid.center = {0.0f, piece.size.y * 0.5f, 0.0f};
    solid.size = piece.size;
    house.props[piece.name] = o;
    house.furniture.emplace_back(solid);
    return o;
}

}  // namespace nw::furniture

namespace nw {

void addFurniture(Scene& scene, House& house) {
    for (const furniture::Piece& piece : furniture::standardPieces()) furniture::build(scene, house, piece);
}

}  // namespace nw

// Ana: a small girl in a dirty white nightgown, barefoot, arms hanging too long at her sides, her head
// leaning with black hair down her back and over her face. Seated she sits on the floor, legs out,
// hands limp on the boards, and stares.
#include "content/figures/FigureParts.hpp"
#include "content/figures/Figures.hpp"

namespace nw::figures {

namespace {

constexpr glm::vec4 kGown{0.49f, 0.49f, 0.46f, 1.0f};
constexpr glm::vec4 kHem{0.3f, 0.28f, 0.25f, 1.0f};  // dragged through the dust
constexpr glm::vec4 kSole{0.46f, 0.45f, 0.44f, 1.0f};

// Her left arm hangs; her right hand has come a little forward, toward whoever is in front of her.
GameObject& standing(Frame& f, AnaPose pose) {
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierda" : "derecha";
        f.part("pie_" + which, {side * 0.055f, 0.02f, 0.025f}, Shape::Box, {0.065f, 0.04f, 0.13f}, kSole);
        f.part("pierna_" + which, {side * 0.055f, 0.25f, 0.0f}, Shape::Cylinder, {0.062f, 0.42f, 0.062f},
               kSkin, nullptr, {}, kSkinGlow);
        const glm::vec3 shoulder{side * 0.14f, 0.99f, 0.0f};
        const glm::vec3 hand = side < 0 ? glm::vec3(-0.175f, 0.44f, 0.01f) : glm::vec3(0.16f, 0.47f, 0.13f);
        f.part("manga_" + which, shoulder, Shape::Sphere, glm::vec3(0.08f), kGown);
        f.limb("brazo_" + which, shoulder, hand + glm::vec3(0, 0.04f, 0), 0.045f, kSkin, kSkinGlow);
        f.part("mano_" + which, hand, Shape::Sphere, {0.04f, 0.1f, 0.05f}, kSkin, nullptr, {}, kSkinGlow);
    }
    // The gown flares from under her chest to the hem; its point hides in her neck.
    stained(f.part("falda", {0.0f, 0.42f + 0.375f, 0.0f}, Shape::Cone, {0.4f, 0.75f, 0.36f}, kGown));
    f.part("bajo", {0.0f, 0.44f, 0.0f}, Shape::Cylinder, {0.405f, 0.04f, 0.365f}, kHem);
    stained(f.part("pecho", {0.0f, 0.89f, 0.0f}, Shape::Cylinder, {0.25f, 0.26f, 0.18f}, kGown));
    f.part("hombros", {0.0f, 1.005f, 0.0f}, Shape::Sphere, {0.27f, 0.1f, 0.19f}, kGown);
    f.part("cuello", {0.0f, 1.06f, 0.0f}, Shape::Cylinder, {0.06f, 0.08f, 0.06f}, kSkin, nullptr, {},
           kSkinGlow);
    HeadLook look;
    look.tilt = {10.0f, 0.0f, 14.0f};
    look.screaming = pose == AnaPose::Screaming;
    if (look.screaming) look.tilt = {-6.0f, 0.0f, 7.0f};
    return head(f, {0.0f, 1.17f, 0.0f}, look);
}

// On the floor with her knees drawn up, her arms round her shins, staring over her knees.
GameObject& seated(Frame& f) {
    stained(f.part("falda", {0.0f, 0.03f, 0.02f}, Shape::Cylinder, {0.42f, 0.06f, 0.44f}, kGown));
    f.part("pecho", {0.0f, 0.25f, -0.04f}, Shape::Cylinder, {0.24f, 0.32f, 0.17f}, kGown, nullptr, {8, 0, 0});
    f.part("hombros", {0.0f, 0.4f, -0.02f}, Shape::Sphere, {0.27f, 0.1f, 0.19f}, kGown);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierda" : "derecha";
        const glm::vec3 hip{side * 0.06f, 0.08f, 0.0f}, knee{side * 0.065f, 0.34f, 0.19f},
            ankle{side * 0.06f, 0.05f, 0.3f}, shoulder{side * 0.14f, 0.39f, -0.02f},
            hand{side * 0.05f, 0.25f, 0.3f};
        f.limb("muslo_" + which, hip, knee, 0.09f, kGown);
        f.part("rodilla_" + which, knee, Shape::Sphere, glm::vec3(0.09f), kGown);
        f.limb("pierna_" + which, knee, ankle, 0.06f, kSkin, kSkinGlow);
        f.part("pie_" + which, ankle + glm::vec3(0, -0.025f, 0.04f), Shape::Box, {0.06f, 0.04f, 0.12f},
               kSole);
        f.limb("brazo_" + which, shoulder, hand, 0.045f, kSkin, kSkinGlow);
        f.part("mano_" + which, hand, Shape::Sphere, {0.05f, 0.045f, 0.09f}, kSkin, nullptr, {}, kSkinGlow);
    }
    f.part("cuello", {0.0f, 0.45f, -0.01f}, Shape::Cylinder, {0.06f, 0.08f, 0.06f}, kSkin, nullptr, {},
           kSkinGlow);
    HeadLook look;
    look.hairLength = 0.42f;
    look.tilt = {10.0f, 0.0f, -17.0f};
    return head(f, {0.0f, 0.565f, 0.0f}, look);
}

}  // namespace

float anaHeight(AnaPose pose) {
    return pose == AnaPose::Seated ? 0.7f : 1.3f;
}

Figure ana(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 feet, float yawDegrees,
           AnaPose pose) {
    const float half = anaHeight(pose) * 0.5f;
    Frame f = beginFigure(scene, name, parent, feet + glm::vec3(0.0f, half, 0.0f), half, yawDegrees);
    GameObject& h = pose == AnaPose::Seated ? seated(f) : standing(f, pose);
    return {f.root, h};
}

}  // namespace nw::figures

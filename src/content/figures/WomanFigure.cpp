// The woman: tall and thin in a long dark dress to the floor, pale hands at the end of long sleeves,
// black hair to her waist.
#include "content/figures/FigureParts.hpp"
#include "content/figures/Figures.hpp"

namespace nw::figures {

namespace {

constexpr glm::vec4 kDress{0.2f, 0.18f, 0.17f, 1.0f};
constexpr glm::vec4 kHem{0.11f, 0.1f, 0.09f, 1.0f};

}  // namespace

Figure woman(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 feet, float yawDegrees) {
    Frame f = beginFigure(scene, name, parent, feet + glm::vec3(0.0f, kWomanRootHeight, 0.0f),
                          kWomanRootHeight, yawDegrees);
    // A skirt falling to the floor and a bodice narrowing to the waist: two cones meeting there.
    stained(f.part("falda", {0.0f, 0.75f, 0.0f}, Shape::Cone, {0.46f, 1.5f, 0.42f}, kDress));
    f.part("bajo", {0.0f, 0.02f, 0.0f}, Shape::Cylinder, {0.47f, 0.04f, 0.43f}, kHem);
    f.part("pecho", {0.0f, 0.96f, 0.0f}, Shape::Cone, {0.32f, 0.8f, 0.22f}, kDress, nullptr, {180, 0, 0});
    f.part("hombros", {0.0f, 1.35f, 0.0f}, Shape::Sphere, {0.34f, 0.07f, 0.21f}, kDress);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierda" : "derecha";
        // Long arms close to her sides, the hands hanging below her hips.
        const glm::vec3 shoulder{side * 0.155f, 1.33f, 0.0f}, wrist{side * 0.18f, 0.74f, 0.02f};
        f.part("hombro_" + which, shoulder, Shape::Sphere, glm::vec3(0.085f), kDress);
        f.limb("brazo_" + which, shoulder, wrist, 0.065f, kDress);
        f.part("mano_" + which, wrist + glm::vec3(0, -0.08f, 0), Shape::Sphere, {0.042f, 0.16f, 0.06f}, kSkin,
               nullptr, {}, kSkinGlow);
    }
    f.part("cuello", {0.0f, 1.42f, 0.0f}, Shape::Cylinder, {0.075f, 0.12f, 0.075f}, kSkin, nullptr, {},
           kSkinGlow);
    HeadLook look;
    look.size = {0.19f, 0.245f, 0.21f};
    look.hairLength = 0.75f;
    look.tilt = {6.0f, 0.0f, 4.0f};  // a little down at you, a little aside
    return {f.root, head(f, {0.0f, 1.56f, 0.0f}, look)};
}

}  // namespace nw::figures

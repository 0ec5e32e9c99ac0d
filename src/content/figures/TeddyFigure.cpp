// The teddy bear: worn brown fur, sitting with its legs out, stuffing through a tear in its chest, one
// button eye and the other hanging by its thread. Its head and body are objects of their own.
#include "content/figures/FigureParts.hpp"
#include "content/figures/Figures.hpp"

namespace nw::figures {

namespace {

constexpr glm::vec4 kFur{0.3f, 0.22f, 0.15f, 1.0f};
constexpr glm::vec4 kWorn{0.48f, 0.42f, 0.34f, 1.0f};  // muzzle, belly and pads, rubbed pale
constexpr glm::vec4 kStuffing{0.78f, 0.76f, 0.7f, 1.0f};
constexpr glm::vec4 kButton{0.02f, 0.02f, 0.02f, 1.0f};
// Its parts are placed in metres above the floor it sits on, for a teddy of scale 1.
constexpr float kBodyCentre = 0.12f, kHeadCentre = 0.33f;

}  // namespace

GameObject& teddyBody(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 at,
                      float yawDegrees, float scale) {
    Frame f = beginFigure(scene, name, parent, at, kBodyCentre * scale, yawDegrees, scale);
    f.part("tronco", {0.0f, 0.14f, 0.0f}, Shape::Sphere, {0.2f, 0.25f, 0.17f}, kFur);
    f.part("barriga", {0.0f, 0.12f, 0.065f}, Shape::Sphere, {0.12f, 0.13f, 0.05f}, kWorn);
    f.part("relleno", {0.04f, 0.17f, 0.075f}, Shape::Sphere, {0.05f, 0.045f, 0.03f}, kStuffing);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierda" : "derecha";
        f.part("pata_" + which, {side * 0.06f, 0.04f, 0.07f}, Shape::Sphere, {0.075f, 0.075f, 0.13f}, kFur);
        f.part("planta_" + which, {side * 0.06f, 0.045f, 0.135f}, Shape::Sphere, {0.055f, 0.055f, 0.012f},
               kWorn);
        f.part("brazo_" + which, {side * 0.105f, 0.12f, 0.025f}, Shape::Sphere, {0.055f, 0.13f, 0.06f}, kFur,
               nullptr, {0, 0, side * 25.0f});
    }
    return f.root;
}

GameObject& teddyHead(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 at,
                      float yawDegrees, float scale) {
    Frame f = beginFigure(scene, name, parent, at, kHeadCentre * scale, yawDegrees, scale);
    f.part("craneo", {0.0f, 0.33f, 0.0f}, Shape::Sphere, {0.16f, 0.145f, 0.14f}, kFur, nullptr, {0, 0, 9.0f});
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierda" : "derecha";
        GameObject& ear = f.part("oreja_" + which, {side * 0.066f, 0.397f, -0.005f}, Shape::Sphere,
                                 {0.06f, 0.06f, 0.025f}, kFur);
        f.part("oreja_dentro_" + which, {0.0f, 0.0f, 0.011f}, Shape::Sphere, {0.035f, 0.035f, 0.01f}, kWorn,
               &ear);
    }
    f.part("hocico", {0.0f, 0.305f, 0.062f}, Shape::Sphere, {0.07f, 0.052f, 0.05f}, kWorn);
    f.part("nariz", {0.0f, 0.322f, 0.087f}, Shape::Sphere, {0.026f, 0.016f, 0.014f}, kButton);
    f.part("ojo", {-0.035f, 0.352f, 0.063f}, Shape::Sphere, {0.022f, 0.022f, 0.012f}, kButton);
    // The other eye is gone: a tuft of stuffing in the hole, the button hanging below on its thread.
    f.part("agujero", {0.037f, 0.35f, 0.062f}, Shape::Sphere, {0.022f, 0.02f, 0.014f}, kStuffing);
    f.part("hilo", {0.038f, 0.33f, 0.07f}, Shape::Box, {0.003f, 0.035f, 0.003f}, kStuffing);
    f.part("boton", {0.038f, 0.309f, 0.073f}, Shape::Sphere, {0.02f, 0.02f, 0.01f}, kButton);
    return f.root;
}

GameObject& teddy(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 at, float yawDegrees,
                  float scale) {
    GameObject& body = teddyBody(scene, name, parent, at, yawDegrees, scale);
    teddyHead(scene, name + "_cabeza", &body, {0.0f, (kHeadCentre - kBodyCentre) * scale, 0.0f}, yawDegrees,
              scale);
    return body;
}

}  // namespace nw::figures

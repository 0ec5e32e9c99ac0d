#pragma once
// What the figure builders share: the frame their parts are placed in, the palette, and the head with
// its pale face, dark eyes and long black hair that Ana and the woman both have.
#include <glm/glm.hpp>
#include <string>

#include "engine/Render.hpp"
#include "engine/Scene.hpp"

namespace nw::figures {

using Shape = MeshRenderer::Shape;

// Grey-white skin that has not seen the sun, faintly glowing so a face shows at the edge of the light.
inline constexpr glm::vec4 kSkin{0.5f, 0.52f, 0.53f, 1.0f};
inline constexpr float kSkinGlow = 0.04f;
inline constexpr glm::vec4 kHair{0.018f, 0.016f, 0.016f, 1.0f};
inline constexpr glm::vec4 kVoid{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kBruise{0.2f, 0.16f, 0.18f, 1.0f};  // around the eyes

// A figure under construction: its root, and the frame below it that faces the figure's way with its
// origin at the feet, so every part is placed in metres above the floor.
struct Frame {
    Scene& scene;
    std::string name;
    GameObject& root;
    GameObject& body;

    // A shape named name + "_" + what under `parent` (the body frame unless given), turned by `euler`.
    GameObject& part(const std::string& what, glm::vec3 at, Shape shape, glm::vec3 size, glm::vec4 color,
                     GameObject* parent = nullptr, glm::vec3 euler = {}, float emissive = 0.0f);
    // A cylinder `thickness` across from `from` to `to`, in the body frame: an arm, a leg.
    GameObject& limb(const std::string& what, glm::vec3 from, glm::vec3 to, float thickness, glm::vec4 color,
                     float emissive = 0.0f);
};

// Cloth worn too long: the part's colour blotched with old stains.
GameObject& stained(GameObject& part);

// The root at `rootAt` in the parent's space, the body frame `rootHeight` below it, turned to `yawDegrees`.
Frame beginFigure(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 rootAt,
                  float rootHeight, float yawDegrees, float scale = 1.0f);

struct HeadLook {
    glm::vec3 size{0.19f, 0.23f, 0.2f};
    float hairLength = 0.5f;  // from the crown down
    glm::vec3 tilt{0.0f};     // Euler degrees: a head that leans is wrong in the right way
    bool screaming = false;   // the mouth wide open, a point of light in each eye
};

// The head named name + "_cabeza", centred at `at` in the body frame: face, eyes, mouth and hair.
GameObject& head(Frame& f, glm::vec3 at, const HeadLook& look);

}  // namespace nw::figures

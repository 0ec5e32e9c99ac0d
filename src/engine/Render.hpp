#pragma once
// What the renderer draws: cameras, lights and simple shapes. The headless device draws nothing.
#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Aabb.hpp"
#include "engine/Component.hpp"

namespace nw {

// An off-screen picture a camera can draw into.
struct RenderTarget {
    int width = 0, height = 0, depthBits = 16;
    std::vector<unsigned char> rgba;  // filled by the device after the camera rendered; top row first
};

class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.05f, farClip = 60.0f;
    float depth = 0.0f;  // higher draws later (on top)
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    float fogDensity = 0.12f;
    std::shared_ptr<RenderTarget> targetTexture;  // null: draw to the screen
    // The look of a screen camera at night: 0..1 each, none by default.
    float vignette = 0.0f;  // darker towards the corners
    float grain = 0.0f;     // film grain's swing, in colour units (a few hundredths is light)
};

class Light final : public Component {
public:
    enum class Type { Point, Spot };
    Type type = Type::Point;
    glm::vec3 color{1.0f, 0.9f, 0.75f};
    float intensity = 1.0f;
    float range = 6.0f;
    float spotAngle = 45.0f;  // full cone angle, degrees
    Aabb region{};            // world box it may light (a room: no light through its walls); empty: anywhere
    bool castsShadows = false;  // a spot light: shapes hide what is behind them (one such light is shadowed)
};

// A square picture laid on a shape's faces, repeating every `tileMetres` in the world whatever the
// shape's size: a long wall and a short one show wallpaper of the same scale.
struct SurfaceTexture {
    std::string name;
    int size = 0;                     // pixels on a side, a power of two (the device mipmaps it)
    std::vector<unsigned char> rgba;  // size * size * 4, top row first; tiles seamlessly
    float tileMetres = 1.0f;
    // Pixels still being painted (on another thread): pixels() waits for them.
    std::shared_future<std::vector<unsigned char>> pending{};
    const std::vector<unsigned char>& pixels() const { return pending.valid() ? pending.get() : rgba; }
};
using SurfaceTextureRef = std::shared_ptr<const SurfaceTexture>;

// A simple model: a box, cylinder, sphere or cone of a size and colour, placed by the object's transform.
class MeshRenderer final : public Component {
public:
    enum class Shape { Box, Cylinder, Sphere, Cone };
    Shape shape = Shape::Box;
    glm::vec3 size{1.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 color{0.6f, 0.6f, 0.6f, 1.0f};
    float emissive = 0.0f;      // 0..1: glows without light (a key's marker, a lit screen)
    SurfaceTextureRef texture;  // null: the plain colour; else the colour tints the picture
};

}  // namespace nw

#include "content/figures/FigureParts.hpp"

#include <cmath>

#include "content/ContentKit.hpp"
#include "content/figures/Figures.hpp"

namespace nw::figures {

GameObject& Frame::part(const std::string& what, glm::vec3 at, Shape shape, glm::vec3 size, glm::vec4 color,
                        GameObject* parent, glm::vec3 euler, float emissive) {
    GameObject& o =
        kit::meshPart(scene, name + "_" + what, parent ? parent : &body, at, shape, size, color, emissive);
    if (euler != glm::vec3(0.0f)) o.transform().setLocalEulerAngles(euler);
    return o;
}

Frame beginFigure(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 rootAt,
                  float rootHeight, float yawDegrees, float scale) {
    GameObject& root = scene.createObject(name, parent);
    root.transform().setLocalPosition(rootAt);
    GameObject& body = scene.createObject(name + "_figura", &root);
    body.transform().setLocalPosition({0.0f, -rootHeight, 0.0f});
    body.transform().setLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    body.transform().setLocalScale(glm::vec3(scale));
    return Frame{scene, name, root, body};
}

float yawToward(glm::vec3 from, glm::vec3 to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

float facingOf(const GameObject& figure) {
    return figure.children().front()->transform().localEulerAngles().y;
}

GameObject& head(Frame& f, glm::vec3 at, const HeadLook& look) {
    const glm::vec3 s = look.size;
    GameObject& h = f.part("cabeza", at, Shape::Sphere, s, kSkin, nullptr, look.tilt, kSkinGlow);
    // The face looks along +z; its features sit just proud of the skull's surface.
    const float front = s.z * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierdo" : "derecho";
        const glm::vec3 eye{side * s.x * 0.22f, s.y * 0.07f, front * 0.8f};
        f.part("cuenca_" + which, eye + glm::vec3(0, 0.004f, 0), Shape::Sphere,
               {s.x * 0.34f, s.y * 0.22f, 0.03f}, kBruise, &h);
        GameObject& e = f.part("ojo_" + which, eye + glm::vec3(0, 0, 0.008f), Shape::Sphere,
                               {s.x * 0.24f, s.y * 0.17f, 0.022f}, kVoid, &h);
        if (look.screaming)
            f.part("pupila_" + which, {side * -0.004f, 0.0f, 0.011f}, Shape::Sphere, glm::vec3(0.011f),
                   {0.9f, 0.92f, 0.85f, 1.0f}, &e, {}, 1.0f);
    }
    f.part("nariz", {0.0f, -s.y * 0.07f, front * 0.93f}, Shape::Sphere, {0.022f, 0.04f, 0.025f}, kSkin, &h,
           {}, kSkinGlow);
    if (look.screaming)
        f.part("boca", {0.0f, -s.y * 0.3f, front * 0.78f}, Shape::Sphere, {s.x * 0.25f, s.y * 0.34f, 0.03f},
               {0.05f, 0.0f, 0.0f, 1.0f}, &h);
    else
        f.part("boca", {0.0f, -s.y * 0.27f, front * 0.82f}, Shape::Box, {s.x * 0.22f, 0.008f, 0.02f},
               {0.12f, 0.06f, 0.07f, 1.0f}, &h);

    // Hair: a cap over the crown and back, a fall down the back, two curtains framing the face and
    // strands hanging over it.
    const float L = look.hairLength;
    f.part("pelo", {0.0f, s.y * 0.2f, -s.z * 0.12f}, Shape::Sphere, {s.x * 1.12f, s.y * 0.82f, s.z * 1.05f},
           kHair, &h);
    f.part("pelo_espalda", {0.0f, s.y * 0.25f - L * 0.5f, -s.z * 0.36f}, Shape::Box, {s.x * 0.98f, L, 0.06f},
           kHair, &h);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierdo" : "derecho";
        const float curtain = L * 0.9f;
        f.part("pelo_" + which, {side * s.x * 0.47f, s.y * 0.25f - curtain * 0.5f, -s.z * 0.02f}, Shape::Box,
               {0.04f, curtain, s.z * 0.7f}, kHair, &h);
    }
    const float strands[][2] = {
        {-0.33f, 0.55f}, {-0.18f, 0.75f}, {0.27f, 0.62f}};  // x across the face, length
    int n = 0;
    for (const auto& st : strands) {
        const float len = L * st[1];
        f.part("mechon_" + std::to_string(n++), {s.x * st[0], s.y * 0.42f - len * 0.5f, front * 0.98f},
               Shape::Box, {0.018f, len, 0.012f}, kHair, &h);
    }
    return h;
}

}  // namespace nw::figures

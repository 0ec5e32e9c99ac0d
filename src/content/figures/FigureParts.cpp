#include "content/figures/FigureParts.hpp"

#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "content/ContentKit.hpp"
#include "content/figures/Figures.hpp"
#include "content/media/Surfaces.hpp"

namespace nw::figures {

GameObject& Frame::part(const std::string& what, glm::vec3 at, Shape shape, glm::vec3 size, glm::vec4 color,
                        GameObject* parent, glm::vec3 euler, float emissive) {
    GameObject& o =
        kit::meshPart(scene, name + "_" + what, parent ? parent : &body, at, shape, size, color, emissive);
    if (euler != glm::vec3(0.0f)) o.transform().setLocalEulerAngles(euler);
    return o;
}

GameObject& Frame::limb(const std::string& what, glm::vec3 from, glm::vec3 to, float thickness,
                        glm::vec4 color, float emissive) {
    const glm::vec3 along = to - from;
    GameObject& o = part(what, (from + to) * 0.5f, Shape::Cylinder,
                         {thickness, glm::length(along), thickness}, color, nullptr, {}, emissive);
    o.transform().setLocalRotation(glm::rotation(glm::vec3(0, 1, 0), glm::normalize(along)));
    return o;
}

GameObject& stained(GameObject& part) {
    static const media::SurfaceLook kStains{
        media::Pattern::Plaster, glm::vec3(1.0f), {0.42f, 0.36f, 0.28f}, 0.45f};
    part.getComponent<MeshRenderer>()->texture = media::surface(kStains);
    return part;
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
    // Eyes: black hollows, flat so no highlight makes them look wet and alive, in dark sockets.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierdo" : "derecho";
        const glm::vec3 eye{side * s.x * 0.2f, s.y * 0.06f, front * 0.84f};
        f.part("cuenca_" + which, eye + glm::vec3(0, -0.006f, 0), Shape::Sphere,
               {s.x * 0.36f, s.y * 0.25f, 0.024f}, kBruise, &h);
        GameObject& e = f.part("ojo_" + which, eye + glm::vec3(0, 0, 0.007f), Shape::Sphere,
                               {s.x * 0.27f, s.y * 0.2f, 0.012f}, kVoid, &h);
        if (look.screaming)
            f.part("pupila_" + which, {side * -0.004f, 0.0f, 0.006f}, Shape::Sphere, glm::vec3(0.011f),
                   {0.9f, 0.92f, 0.85f, 1.0f}, &e, {}, 1.0f);
    }
    if (look.screaming)
        f.part("boca", {0.0f, -s.y * 0.3f, front * 0.78f}, Shape::Sphere, {s.x * 0.25f, s.y * 0.34f, 0.03f},
               {0.05f, 0.0f, 0.0f, 1.0f}, &h);
    else
        f.part("boca", {0.0f, -s.y * 0.27f, front * 0.82f}, Shape::Box, {s.x * 0.24f, 0.01f, 0.02f},
               {0.05f, 0.02f, 0.03f, 1.0f}, &h);

    // Hair: a cap hugging the crown and the back of the skull, parted in the middle, a fall
    // down the back, two curtains that frame the face and hang past the chin, and two strands across it.
    const float L = look.hairLength;
    f.part("pelo", {0.0f, s.y * 0.12f, -s.z * 0.14f}, Shape::Sphere, {s.x * 1.08f, s.y * 0.92f, s.z * 0.98f},
           kHair, &h);
    f.part("pelo_espalda", {0.0f, s.y * 0.2f - L * 0.5f, -s.z * 0.3f}, Shape::Box, {s.x * 0.96f, L, 0.07f},
           kHair, &h);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string which = side < 0 ? "izquierdo" : "derecho";
        // Against the cheek from the crown down, wider than the skull's side so no gap shows.
        const float curtain = L * 0.75f;
        f.part("pelo_" + which, {side * s.x * 0.47f, s.y * 0.3f - curtain * 0.5f, front * 0.1f}, Shape::Box,
               {0.04f, curtain, s.z * 0.85f}, kHair, &h);
    }
    const float strands[][2] = {{-0.22f, 0.9f}, {0.28f, 0.65f}};  // across the face: x, length (in faces)
    int n = 0;
    for (const auto& st : strands) {
        const float len = s.y * st[1];
        f.part("mechon_" + std::to_string(n++), {s.x * st[0], s.y * 0.3f - len * 0.5f, front * 1.0f},
               Shape::Box, {0.02f, len, 0.01f}, kHair, &h);
    }
    return h;
}

}  // namespace nw::figures

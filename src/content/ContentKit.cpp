/*
 * Creates and wires the pieces that scene builders share, such as captioned buttons, labels,
 * overlays, trigger boxes, sounds and highlights. The creating functions make an object in the
 * given scene, set it up and return a reference that the caller can adjust or bind further, while
 * placeSound and highlightOffer change something that exists already. Action buttons and message
 * labels start inactive and wait for other code to show them. No state is kept here between calls.
 */
#include "content/ContentKit.hpp"

#include <algorithm>

#include "engine/Physics.hpp"

namespace nw::kit {

// The label is a child as large as the button and centred at half its size: on a 320 by 92 button
// it sits at (160, 46) and covers the whole face.
CaptionedButton captionedButton(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center,
                                glm::vec2 size, glm::vec4 face, const Caption& caption) {
    Button& b = ui::button(scene, parent, name, center, size, nullptr);
    b.gameObject().getComponent<Image>()->color = face;
    Text& label = ui::label(scene, b.gameObject(), caption.name, size * 0.5f, size, caption.text,
                            caption.fontSize, caption.ink);
    return {b, label};
}

// The caption starts without text, so whoever shows the button has to supply it. With no caption
// name given, a button "take" gets a label "take_text".
CaptionedButton actionButton(Scene& scene, GameObject& layer, const std::string& name,
                             const std::string& captionName) {
    CaptionedButton b = captionedButton(scene, layer, name, {500, 84}, {320, 92}, {0.1f, 0.1f, 0.1f, 0.8f},
                                        {captionName.empty() ? name + "_text" : captionName, "", 32});
    ui::pin(b.object(), {0.5f, 0.0f});  // ActionButtons places it from the bottom middle
    b.object().setActive(false);
    return b;
}

Text& messageLabel(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 center,
                   glm::vec2 size, int fontSize, glm::vec4 ink) {
    // The ink keeps its red, green and blue but gets alpha 0. Activating the object is therefore
    // not enough to show the text; its alpha has to be raised as well.
    Text& t = ui::label(scene, parent, name, center, size, "", fontSize, glm::vec4(glm::vec3(ink), 0.0f));
    t.gameObject().setActive(false);
    return t;
}

GameObject& overlay(Scene& scene, GameObject& parent, const std::string& name, glm::vec4 color, bool shown) {
    GameObject& o = ui::fullScreen(scene, parent, name);
    Image& img = o.addComponent<Image>();
    img.color = color;
    img.raycastTarget = false;
    o.setActive(shown);
    return o;
}

GameObject& volume(Scene& scene, const std::string& name, glm::vec3 feet, glm::vec3 size,
                   VolumeOrigin origin) {
    GameObject& o = scene.createObject(name);
    // Both origins put the box in the same place. For a box 2 m high on a floor at y 0, Middle
    // puts the object at y 1, while Feet leaves it at 0 and lifts the box's centre by 1.
    const glm::vec3 up(0.0f, size.y * 0.5f, 0.0f);
    o.transform().setPosition(origin == VolumeOrigin::Middle ? feet + up : feet);
    auto& box = o.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    if (origin == VolumeOrigin::Feet) box.center = up;
    return o;
}

AudioSource& sound(Scene& scene, const std::string& name, AudioClipRef clip, GameObject* parent, bool loop) {
    auto& s = scene.createObject(name, parent).addComponent<AudioSource>();
    s.clip = std::move(clip);
    s.loop = loop;
    return s;
}

AudioSource& placeSound(AudioSource& source, glm::vec3 at) {
    source.transform().setPosition(at);
    source.spatial = true;
    return source;
}

GameObject& meshPart(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 at,
                     MeshRenderer::Shape shape, glm::vec3 size, glm::vec4 color, float emissive) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(at);
    auto& m = o.addComponent<MeshRenderer>();
    m.shape = shape;
    m.size = size;
    m.color = color;
    m.emissive = emissive;
    return o;
}

// Only a small thing (a pill, a key, a glass) gets the halo, a faint sphere a little larger than it,
// so that it shows from the door; on anything larger a sphere reads as a glass dome, and the surface's
// own glow is enough.
OfferHighlight& highlightOffer(Scene& scene, GameObject& thing, const Offer& offer) {
    constexpr float kSmallMetres = 0.15f;
    auto* mesh = thing.getComponent<MeshRenderer>();
    // Checked before anything is added, so a thing without a mesh is left as it was.
    if (!mesh) throw NullReference("the offered thing '" + thing.name() + "' has no surface to light");
    const float largest = std::max({mesh->size.x, mesh->size.y, mesh->size.z});
    MeshRenderer* halo = nullptr;
    // A 0.05 m pill would get a halo of 0.09 m, so the minimum raises it to 0.18 m; a 0.12 m key
    // gets 0.216 m. The halo is a child of the thing, starts with alpha 0 and is centred on the
    // mesh's offset.
    if (largest < kSmallMetres)
        halo = meshPart(scene, thing.name() + "_brillo", &thing, mesh->offset, MeshRenderer::Shape::Sphere,
                        glm::vec3(std::max(largest * 1.8f, 0.18f)), {1.0f, 0.92f, 0.72f, 0.0f}, 1.0f)
                   .getComponent<MeshRenderer>();
    auto& h = thing.addComponent<OfferHighlight>();
    h.mesh = Ref<MeshRenderer>(*mesh);
    if (halo) h.halo = Ref<MeshRenderer>(*halo);
    if (offer.prompt) h.offer = Ref<GameObject>(*offer.prompt);
    if (offer.calling) h.calling = Ref<AudioSource>(*offer.calling);
    // This wraps the press the button has at this moment. Bind the button's own action first,
    // because a later bindPress replaces the whole chain and the highlight would no longer hear of
    // the use.
    if (offer.use) alsoOnPress(*offer.use, h, &OfferHighlight::Taken);
    return h;
}

}  // namespace nw::kit

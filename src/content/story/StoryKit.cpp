/*
 * Assembles the interface pieces, trigger volumes and sound sources of a chapter from engine
 * objects, sets their starting state and returns references for the caller to wire to its story
 * scripts.
 */
#include "content/story/StoryKit.hpp"

#include "content/UiKit.hpp"
#include "engine/Physics.hpp"

namespace nw::story {

// Order 2 here against 5 for the overlays keeps a black screen above prompts and messages.
GameObject& chapterCanvas(Scene& scene) { return ui::canvas(scene, "ChapterCanvas", 2); }

GameObject& overlayCanvas(Scene& scene) { return ui::canvas(scene, "OverlayCanvas", 5); }

ActionButton actionButton(Scene& scene, GameObject& canvas, const std::string& name, std::function<void()> onPress) {
    Button& b = ui::button(scene, canvas, name, {640, 150}, {380, 90}, nullptr, std::move(onPress));
    b.gameObject().getComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.8f};
    // Half of 380 by 90 is {190, 45}, so the caption is centred on its button.
    Text& caption = ui::label(scene, b.gameObject(), name + "_text", {190, 45}, {380, 90}, "", 34);
    b.gameObject().setActive(false);
    return {b.gameObject(), caption};
}

GameObject& messageObject(Scene& scene, GameObject& canvas, const std::string& name, float heightOnScreen) {
    // Alpha starts at 0, so activating the object shows nothing until something raises it.
    Text& t = ui::label(scene, canvas, name, {640, heightOnScreen}, {1200, 80}, "", 34, {1, 1, 1, 0});
    t.gameObject().setActive(false);
    return t.gameObject();
}

GameObject& overlay(Scene& scene, GameObject& canvas, const std::string& name, glm::vec4 color, bool active) {
    GameObject& o = ui::fullScreen(scene, canvas, name);
    Image& img = o.addComponent<Image>();
    img.color = color;
    // A full-screen image that took presses would block the buttons beneath it.
    img.raycastTarget = false;
    o.setActive(active);
    return o;
}

GameObject& volumeAt(Scene& scene, const std::string& name, glm::vec3 feet, glm::vec3 size) {
    GameObject& o = scene.createObject(name);
    // The box is centred on its object: feet at 0 with height 2 put the centre at 1.
    o.transform().setPosition(feet + glm::vec3(0.0f, size.y * 0.5f, 0.0f));
    auto& box = o.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return o;
}

AudioSource& soundSource(Scene& scene, const std::string& name, AudioClipRef clip, bool loop) {
    auto& s = scene.createObject(name).addComponent<AudioSource>();
    s.clip = std::move(clip);
    s.loop = loop;
    return s;
}

}  // namespace nw::story

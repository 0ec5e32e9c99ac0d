#include "content/UiKit.hpp"
#include "content/survival/SurvivalRun.hpp"
#include "engine/Physics.hpp"

namespace nw::survival_run {

namespace {
glm::vec2 slotCenter(Run::Slot slot) {
    switch (slot) {
        case Run::Slot::Door:
            return {1080, 300};
        case Run::Slot::Key:
            return {1080, 200};
        default:
            return {1080, 400};
    }
}
}  // namespace

Button& actionButton(Run& run, const std::string& name, Run::Slot slot, Ref<Text>& caption) {
    const glm::vec2 size{260, 80};
    Button& b = ui::button(run.scene, *run.hud, name, slotCenter(slot), size, nullptr);
    b.gameObject().getComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.7f};
    caption = Ref<Text>(ui::label(run.scene, b.gameObject(), name + "Text", size * 0.5f, size, "", 28));
    b.gameObject().setActive(false);
    return b;
}

GameObject& volume(Run& run, const std::string& name, glm::vec3 feet, glm::vec3 size) {
    GameObject& o = run.scene.createObject(name);
    o.transform().setPosition(feet);
    auto& box = o.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = {0.0f, size.y * 0.5f, 0.0f};
    return o;
}

GameObject& messageObject(Run& run, const std::string& name, Ref<Text>& label) {
    Text& t = ui::label(run.scene, *run.hud, name, {640, 150}, {1160, 60}, "", 30, {1, 1, 1, 0});
    t.gameObject().setActive(false);
    label = Ref<Text>(t);
    return t.gameObject();
}

std::string capitalized(const std::string& room) {
    std::string s = room;
    if (!s.empty()) s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

Ref<AudioSource> sfx(Run& run, const std::string& name, media::Sound sound) {
    GameObject& o = run.scene.createObject(name, run.sounds.get());
    auto& a = o.addComponent<AudioSource>();
    a.clip = media::sound(sound);
    return Ref<AudioSource>(a);
}

glm::vec3 promptFeet(Run& run, const std::string& prop, const std::string& room) {
    const glm::vec3 p = run.house.prop(prop).transform().position();
    const house::Room& r = *run.house.layout->room(room);
    // Half a metre towards the room's centre, so the walk there keeps clear of the walls.
    const glm::vec2 toCentre = r.center() - glm::vec2(p.x, p.z);
    const glm::vec2 at =
        glm::vec2(p.x, p.z) + (glm::length(toCentre) > 0.5f ? glm::normalize(toCentre) * 0.5f : toCentre);
    return {at.x, r.baseY(), at.y};
}

}  // namespace nw::survival_run

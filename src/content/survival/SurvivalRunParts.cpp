#include "content/figures/Figures.hpp"
#include "content/survival/SurvivalRun.hpp"

namespace nw::survival_run {

kit::CaptionedButton actionButtonAt(Run& run, const std::string& name, Run::Slot /*slot*/) {
    // At the one place every action button has; two shown at once stack there, so the slots no
    // longer need places of their own.
    kit::CaptionedButton b = kit::actionButton(run.scene, *run.hud, name, name + "Text");
    run.rig.actionButtons->actions.emplace_back(b.button);
    return b;
}

GameObject& volume(Run& run, const std::string& name, glm::vec3 feet, glm::vec3 size) {
    return kit::volume(run.scene, name, feet, size, kit::VolumeOrigin::Feet);
}

Teddy teddyWhereSheStood(Run& run, const std::string& place, glm::vec3 feet, float yaw) {
    GameObject* root = run.house.root.get();
    GameObject& body =
        figures::teddyBody(run.scene, "osito_cuerpo_" + place, root, feet + glm::vec3(0, 0.12f, 0), yaw);
    GameObject& head =
        figures::teddyHead(run.scene, "osito_cabeza_" + place, root, feet + glm::vec3(0, 0.33f, 0), yaw);
    body.setActive(false);
    head.setActive(false);
    return {Ref<GameObject>(body), Ref<GameObject>(head)};
}

std::string capitalized(const std::string& room) {
    std::string s = room;
    if (!s.empty()) s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

Ref<AudioSource> sfx(Run& run, const std::string& name, media::Sound sound) {
    return Ref<AudioSource>(kit::sound(run.scene, name, media::sound(sound), run.sounds.get()));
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

#pragma once
// A chapter in miniature: a save file, the story state holder, a player that can be put inside or
// outside trigger volumes, and helpers to make the scene objects the story components point at.
#include <functional>
#include <string>

#include "engine/Audio.hpp"
#include "engine/Render.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"
#include "support/EngineFixture.hpp"

namespace nw::test {

class StoryFixture : public EngineFixture {
protected:
    Ref<Variables> vars;
    Ref<GameObject> player;
    Scene* scene = nullptr;

    // Builds the chapter: the state holder (language from the save file), the player far from every
    // volume, then whatever `dress` adds.
    void chapter(int language, const std::function<void(Scene&)>& dress) {
        writeFile("/save.txt", std::to_string(language) + "#SAVE-VALUE#0");
        scene = &load([&](Scene& s) {
            scene = &s;
            vars = s.createObject("Variables").addComponent<Variables>();
            GameObject& p = s.createObject("Player");
            p.setTag("Player");
            p.addComponent<CharacterController>();
            p.transform().setPosition(kAway);
            player = p;
            dress(s);
        });
    }

    // An object with a trigger volume of its own, each at its own place along x.
    GameObject& volume(const std::string& name, bool active = true) {
        GameObject& v = scene->createObject(name);
        v.transform().setPosition({4.0f * static_cast<float>(++volumes_), 1.0f, 0.0f});
        auto& box = v.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        v.setActive(active);
        return v;
    }
    GameObject& object(const std::string& name, bool active = true) {
        GameObject& o = scene->createObject(name);
        o.setActive(active);
        return o;
    }
    Text& label(const std::string& name, const std::string& text = "scene text", bool active = true) {
        GameObject& o = object(name, active);
        Text& t = o.addComponent<Text>();
        t.text = text;
        return t;
    }
    AudioSource& sound(const std::string& name) { return object(name).addComponent<AudioSource>(); }
    static AudioClipRef clip(float seconds) {
        auto c = std::make_shared<AudioClip>();
        c->durationSeconds = seconds;
        return c;
    }

    // Walks the player into a volume (or out of every volume) and lets the physics see it.
    void enter(GameObject& v) {
        player->transform().setPosition(v.transform().position() - glm::vec3(0, 1, 0));
        frames(3);
    }
    void leave() {
        player->transform().setPosition(kAway);
        frames(3);
    }

    static constexpr glm::vec3 kAway{-50.0f, 0.0f, -50.0f};

private:
    int volumes_ = 0;
};

}  // namespace nw::test

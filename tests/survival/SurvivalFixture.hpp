#pragma once
// A small scene kit for the survival components: exact random draws, a player that can be put inside
// or outside trigger volumes, and inactive placeholder objects.
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/Audio.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "engine/Ui.hpp"
#include "support/EngineFixture.hpp"

namespace nw::test {

// Hands out the values a test queued, in order; a draw nobody queued is a test failure.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::shared_ptr<std::deque<float>> values) : values_(std::move(values)) {}
    float value() override {
        if (values_->empty()) {
            ADD_FAILURE() << "a draw that the test did not expect";
            return 0.5f;
        }
        const float v = values_->front();
        values_->pop_front();
        return v;
    }

private:
    std::shared_ptr<std::deque<float>> values_;
};

class SurvivalFixture : public EngineFixture {
protected:
    SurvivalFixture() {
        engine.setRandom(std::make_unique<ScriptedRandom>(queue_));
        writeFile("/save.txt", "0#SAVE-VALUE#0");
        writeFile("/survival.txt", "1#SAVE-VALUE#0");
    }

    void draws(std::initializer_list<float> values) { queue_->insert(queue_->end(), values); }
    std::size_t drawsLeft() const { return queue_->size(); }

    static GameObject& object(Scene& s, const std::string& name, bool active = true,
                              GameObject* parent = nullptr) {
        GameObject& o = s.createObject(name, parent);
        o.setActive(active);
        return o;
    }
    static Ref<AudioSource> sound(Scene& s, const std::string& name, float seconds = 0.5f) {
        auto& a = s.createObject(name).addComponent<AudioSource>();
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->durationSeconds = seconds;
        a.clip = clip;
        return Ref<AudioSource>(a);
    }
    static Ref<Text> label(Scene& s, const std::string& name, const std::string& text = "scene text") {
        auto& t = s.createObject(name).addComponent<Text>();
        t.text = text;
        return Ref<Text>(t);
    }
    // A trigger volume 2 m wide at x along the street, carrying the component T.
    template <class T>
    T& volume(Scene& s, const std::string& name, float x, bool active = true) {
        GameObject& o = object(s, name, active);
        o.transform().setLocalPosition({x, 1.0f, 0.0f});
        auto& box = o.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {2.0f, 2.0f, 2.0f};
        return o.addComponent<T>();
    }
    void makePlayer(Scene& s, const std::string& tag = "Player") {
        GameObject& floor = s.createObject("floor");
        floor.addComponent<BoxCollider>().size = {400, 1, 40};
        floor.transform().setLocalPosition({0, -0.5f, 0});
        GameObject& p = s.createObject("player");
        p.setTag(tag);
        p.transform().setLocalPosition({-50.0f, 0.0f, 0.0f});
        p.addComponent<CharacterController>();
        player = Ref<GameObject>(p);
    }
    // Put the player at x and let a few physics steps see it.
    void stepTo(float x) {
        player->transform().setPosition({x, 0.0f, 0.0f});
        frames(3);
    }
    void leave() { stepTo(-50.0f); }

    Ref<GameObject> player;

private:
    std::shared_ptr<std::deque<float>> queue_ = std::make_shared<std::deque<float>>();
};

}  // namespace nw::test

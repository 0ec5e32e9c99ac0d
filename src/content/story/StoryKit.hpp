#pragma once
// What every chapter scene adds to the shared house: the state holder, the chapter's canvas, action
// buttons with their caption, fading-message objects, overlays and trigger volumes.
#include <functional>
#include <string>

#include "engine/Audio.hpp"
#include "engine/Scene.hpp"
#include "engine/Ui.hpp"
#include "story/Variables.hpp"

namespace nw::story {

struct ActionButton {
    Ref<GameObject> object;
    Ref<Text> caption;
};

// The chapter's on-screen layer: above the controls, below the overlays.
GameObject& chapterCanvas(Scene& scene);
GameObject& overlayCanvas(Scene& scene);

// A hidden action button at the foot of the screen; the press calls `onPress`.
ActionButton actionButton(Scene& scene, GameObject& canvas, const std::string& name, std::function<void()> onPress);

// A hidden fading-message object carrying its own label, in the middle of the screen.
GameObject& messageObject(Scene& scene, GameObject& canvas, const std::string& name, float heightOnScreen = 340.0f);

// A full-screen picture of one colour, hidden unless `active`.
GameObject& overlay(Scene& scene, GameObject& canvas, const std::string& name, glm::vec4 color, bool active = false);

// A trigger volume standing on the floor at `feet`, `size` metres across.
GameObject& volumeAt(Scene& scene, const std::string& name, glm::vec3 feet, glm::vec3 size = {1.6f, 2.0f, 1.6f});

// A sound source of its own (so it outlives whatever object started it).
AudioSource& soundSource(Scene& scene, const std::string& name, AudioClipRef clip, bool loop = false);

}  // namespace nw::story

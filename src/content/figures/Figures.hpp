#pragma once
// The people and the teddy bear of the house, built from parts: Ana (seated, standing, and screaming
// for her death scene), the woman, and the teddy. Each figure is one root object in its parent's
// space with its parts below it; the root carries no shape of its own, so a collider or trigger a
// caller puts on it keeps the size the caller gives. Every figure faces `yawDegrees` (0 looks +z).
#include <glm/glm.hpp>
#include <string>

#include "engine/Scene.hpp"

namespace nw::figures {

enum class AnaPose { Seated, Standing, Screaming };

// A person: the root the story and the run find by name, and the head a chapter may turn.
struct Figure {
    GameObject& root;
    GameObject& head;
};

// How tall Ana stands in a pose; her root is at half this height above her feet.
float anaHeight(AnaPose pose);
// The woman is a grown woman; her root stands this far above her feet (about her hips).
inline constexpr float kWomanRootHeight = 0.75f;

// Ana with her feet at `feet`. Her head is the child named name + "_cabeza".
Figure ana(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 feet, float yawDegrees,
           AnaPose pose);

// The woman with her feet at `feet`: a long dress, long black hair. Her head is the child named
// name + "_cabeza", turnable on its own.
Figure woman(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 feet, float yawDegrees);

// The teddy in two halves, each its own object (a chapter takes its head off): the sitting body
// centred at `at`, and the head centred at `at`. `scale` 1 is a teddy a small girl carries.
GameObject& teddyBody(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 at,
                      float yawDegrees, float scale = 1.0f);
GameObject& teddyHead(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 at,
                      float yawDegrees, float scale = 1.0f);
// The whole teddy: its body at `at`, its head the child named name + "_cabeza".
GameObject& teddy(Scene& scene, const std::string& name, GameObject* parent, glm::vec3 at, float yawDegrees,
                  float scale = 1.0f);

// The yaw that turns a figure at `from` to look at `to`.
float yawToward(glm::vec3 from, glm::vec3 to);
// The way a figure built here faces, for what is left where it stood.
float facingOf(const GameObject& figure);

}  // namespace nw::figures

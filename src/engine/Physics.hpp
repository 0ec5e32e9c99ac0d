#pragma once
// Box-world physics for a small house: axis-aligned world bounds, trigger volumes that report
// enter / stay / leave, and a character controller that slides, falls and climbs steps.
#include <glm/glm.hpp>
#include <map>
#include <utility>
#include <vector>

#include "engine/Aabb.hpp"
#include "engine/Component.hpp"

namespace nw {

class Collider : public Component {
public:
    bool isTrigger = false;
    // World-space bounds; boxes are turned with their object, so a swung door clears its doorway.
    virtual Aabb bounds() const = 0;
    // Live: enabled and on an object active in the hierarchy.
    bool live() const { return isActiveAndEnabled() && !markedForDestroy(); }
    void onEnable() override;
    void onDisable() override;
};

class BoxCollider final : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    Aabb bounds() const override;

private:
    mutable Aabb cached_;
    mutable unsigned cachedVersion_ = 0;
    mutable glm::vec3 cachedCenter_{0.0f}, cachedSize_{0.0f};
};

class CharacterController final : public Collider {
public:
    float radius = 0.3f;
    float height = 1.7f;
    glm::vec3 center{0.0f, 0.85f, 0.0f};
    float stepOffset = 0.35f;
    float gravity = 9.81f;

    Aabb bounds() const override;
    // Moves horizontally by velocity * frame time (the vertical part is ignored), applies gravity (once
    // a frame, however many movers call it), and resolves against solid boxes: slides along walls and
    // steps up onto ledges up to stepOffset.
    void simpleMove(glm::vec3 velocity);
    // Same resolution for an explicit displacement (no gravity), in sub-steps no longer than the
    // radius (at most kMaxSubSteps), so no frame time carries the character through a wall or floor.
    void move(glm::vec3 displacement);
    static constexpr int kMaxSubSteps = 4096;
    bool isGrounded() const { return grounded_; }
    glm::vec3 velocity() const { return velocity_; }

private:
    Aabb boundsAt(glm::vec3 position) const;
    glm::vec3 resolveAxis(glm::vec3 position, int axis, float delta, bool allowStep);
    float fallSpeed_ = 0.0f;
    unsigned long gravityFrame_ = ~0ul;  // the frame gravity was last applied in
    bool grounded_ = false;
    glm::vec3 velocity_{0.0f};
};

class Physics final {
public:
    void add(Collider& c);
    void remove(Collider& c);        // destroyed: drop its contacts without a leave
    void dropContacts(Collider& c);  // disabled or deactivated: contacts end silently
    void step();
    // Solid boxes overlapping a region, for the character controller.
    void solidsOverlapping(const Aabb& region, const Collider* except, std::vector<Aabb>& out) const;

private:
    std::vector<Collider*> colliders_;
    std::vector<CharacterController*> movers_;
    // (mover, trigger) pairs overlapping at the last step.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> contacts_;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> next_;
};

}  // namespace nw

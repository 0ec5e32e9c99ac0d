#pragma once
// Box-world physics for a small house: axis-aligned world bounds, trigger volumes that report
// enter / stay / leave, and a character controller that slides, falls and climbs steps.
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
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

private:
    friend class Physics;
    int slot_ = -1;  // its place in the scene's physics, while added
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
    // Solids the box overlaps that were not already overlapped at `before`'s box.
    void blockingAt(const Aabb& box, const std::vector<Aabb>& before, std::vector<Aabb>& out);
    glm::vec3 resolveAxis(glm::vec3 position, int axis, float delta, bool allowStep);
    float fallSpeed_ = 0.0f;
    unsigned long gravityFrame_ = ~0ul;  // the frame gravity was last applied in
    bool grounded_ = false;
    glm::vec3 velocity_{0.0f};
    std::vector<Aabb> before_, hits_, above_;  // kept between moves: no allocation per move
};

// Colliders live in a uniform grid of the world, so a move or a step looks only at the cells it
// touches. A collider is placed in the grid at the first query or step after it is added (builders
// size boxes after adding them) and again whenever its object moves; a box whose centre or size is
// changed in place is placed again at the next step.
class Physics final {
public:
    static constexpr float kCellMetres = 2.0f;
    // A box over more cells than this (a huge or non-finite one) is kept aside and always looked at.
    static constexpr long kMaxCellsPerBox = 4096;

    void add(Collider& c);
    void remove(Collider& c);        // destroyed: drop its contacts without a leave
    void dropContacts(Collider& c);  // disabled or deactivated: contacts end silently
    void step();
    // Solid boxes overlapping a region, for the character controller.
    void solidsOverlapping(const Aabb& region, const Collider* except, std::vector<Aabb>& out);
    // A transform carrying colliders changed (its own or an ancestor's move).
    void noteMoved(const Transform& t);

private:
    struct Entry {
        Collider* collider = nullptr;  // null: a free slot
        unsigned long order = 0;       // when it was added: triggers fire in this order
        bool mover = false;            // a character controller: never in the grid
        bool placed = false;           // in the grid (or aside), covering cells lo..hi
        bool wide = false;             // aside: in no cell, looked at by every query
        bool queued = false;           // waiting in moved_ to be placed again
        unsigned long seen = 0;        // the query that last looked at it
        glm::ivec3 lo{0}, hi{0};
        int nextOnObject = -1;  // the next collider on the same object (the first is its transform's)
        const BoxCollider* box = nullptr;  // a box: its centre and size when it was placed
        glm::vec3 boxCenter{0.0f}, boxSize{0.0f};
    };
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    void place(int slot);
    void unplace(int slot);
    void refresh();      // places what was added or moved since the last query or step
    void findResized();  // queues boxes whose centre or size was changed in place
    // Calls fn(slot, bounds) once for each live collider but movers whose bounds overlap the region.
    template <class Fn>
    void visit(const Aabb& region, Fn&& fn);
    bool cellRange(const Aabb& box, glm::ivec3& lo, glm::ivec3& hi) const;

    std::vector<Entry> entries_;
    std::vector<int> free_;
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::vector<int> wide_;
    std::vector<int> moved_;  // slots to place again
    std::vector<CharacterController*> movers_;
    std::vector<int> found_;  // scratch of a step
    unsigned long added_ = 0, queries_ = 0;
    // (mover, trigger) pairs overlapping at the last step.
    std::vector<Pair> contacts_;
    std::vector<Pair> next_;
};

}  // namespace nw

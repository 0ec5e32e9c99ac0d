/*
 * Plans a route to the target once, then turns every step into finger events on the stick until
 * the player arrives or a check fails. The order matters: step indexes the path without testing
 * it, so begin must have succeeded first, and end empties that path. A finger pressed by one step
 * stays down through the following ones, and end lifts it. Headway is measured against the current
 * waypoint alone and starts afresh at the next one.
 */
#include "content/house/HouseWalkDriver.hpp"

#include <cmath>
#include <cstdio>

#include "control/Joystick.hpp"
#include "engine/Engine.hpp"
#include "engine/Ui.hpp"

namespace nw {

namespace {

glm::vec2 xz(glm::vec3 p) {
    return {p.x, p.z};
}

std::string where(glm::vec3 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return buf;
}

// The first enabled trigger wins; null sends begin on to look for a solid box instead.
Collider* triggerOf(GameObject& o) {
    for (const auto& c : o.components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->isTrigger && col->enabled()) return col;
    return nullptr;
}

// A solid target (a piece of furniture) is reached beside it, never at its centre.
Collider* solidOf(GameObject& o) {
    for (const auto& c : o.components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && !col->isTrigger && col->enabled())
            return col;
    return nullptr;
}

// Distance in plan to the nearest point of the box, zero inside it: for a box spanning x 0 to 2, a
// point at x 3 level with its side clamps to x 2 and gives 1.
float distanceXz(glm::vec3 p, const Aabb& box) {
    const glm::vec2 q = glm::clamp(xz(p), xz(box.min), xz(box.max));
    return glm::distance(q, xz(p));
}

}  // namespace

bool HouseWalkDriver::begin(Engine& engine, GameObject& target, std::string& error) {
    Scene& scene = *engine.scene();
    player_ = scene.findWithTag("Player");
    if (!player_) return (error = "the scene has no object tagged Player"), false;
    if (!player_->getComponent<CharacterController>())
        return (error = "the player has no character controller"), false;
    // steer dereferences the stick's RectTransform unchecked, so its presence is settled here.
    Joystick* stick = scene.findComponent<Joystick>();
    if (!stick || !stick->isActiveAndEnabled() || !stick->gameObject().getComponent<RectTransform>())
        return (error = "the on-screen stick is not active"), false;
    stick_ = stick;
    walkways_ = scene.findComponent<house::Walkways>();
    if (!walkways_) return (error = "this scene has no walkways"), false;
    target_ = target;
    volume_ = triggerOf(target);
    solid_ = volume_ ? nullptr : solidOf(target);
    // The goal takes the volume's underside as its height, not its middle, because the planner
    // matches points to floors by height.
    const glm::vec3 goal = volume_ ? glm::vec3(volume_->bounds().center().x, volume_->bounds().min.y,
                                               volume_->bounds().center().z)
                                   : target.transform().position();
    const Aabb bounds = volume_ ? volume_->bounds() : Aabb{};
    if (!walkways_->plan(player_->transform().position(), goal, path_, error, volume_ ? &bounds : nullptr)) {
        error = "no way to '" + target.name() + "': " + error;
        return false;
    }
    next_ = 0;
    // Infinity makes the first measured distance count as headway.
    best_ = INFINITY;
    sinceHeadway_ = 0.0f;
    return true;
}

// A live volume is reached by overlap with the player's body. Otherwise distance in plan decides,
// and the one-metre height limit keeps a target on another storey from counting as reached from
// below.
bool HouseWalkDriver::arrived() const {
    const glm::vec3 p = player_->transform().position();
    if (volume_ && volume_->live()) {
        const auto* body = player_->getComponent<CharacterController>();
        return body && body->bounds().overlaps(volume_->bounds());
    }
    const glm::vec3 t = target_->transform().position();
    if (solid_ && solid_->live())
        return distanceXz(p, solid_->bounds()) <= kBesideMeters && std::abs(p.y - t.y) < 1.0f;
    return glm::distance(xz(p), xz(t)) <= kArriveMeters && std::abs(p.y - t.y) < 1.0f;
}

std::string HouseWalkDriver::stuckReason() const {
    // The waypoint's door is the one crossed to get to it, so a closed one explains the halt.
    const house::Walkways::Waypoint& w = path_[next_];
    std::string why =
        "the walk to '" + target_->name() + "' is stuck at " + where(player_->transform().position());
    if (!w.door.empty() && walkways_->doorBlocks(w.door))
        return why + ": the door '" + w.door + "' is closed";
    return why + " on the way to " + where(w.at);
}

void HouseWalkDriver::touch(Engine& engine, InputEvent::Kind kind, glm::vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = kFinger;
    e.position = at;
    engine.input().push(std::move(e));
    fingerAt_ = at;
}

// False once the player has come no nearer its next waypoint for kStuckSeconds.
bool HouseWalkDriver::makingHeadway(float dt, float dist) {
    // Gains under the threshold leave the best distance as it was, so slow progress still adds up
    // while jitter does not reset the timer.
    if (dist < best_ - kHeadwayMeters) {
        best_ = dist;
        sinceHeadway_ = 0.0f;
        return true;
    }
    // A zero time step counts as a sixtieth of a second, so the walk can time out even with the
    // clock stopped.
    sinceHeadway_ += dt > 0.0f ? dt : 1.0f / 60.0f;
    return sinceHeadway_ <= kStuckSeconds;
}

// The finger on the stick, pushed toward the waypoint as seen from the way the player faces.
void HouseWalkDriver::steer(Engine& engine, glm::vec2 toward) {
    const Transform& t = player_->transform();
    // x is rightward and y forward: a waypoint straight to the player's right gives (1, 0).
    const glm::vec2 local{glm::dot(toward, xz(t.right())), glm::dot(toward, xz(t.forward()))};
    const Rect r = stick_->gameObject().getComponent<RectTransform>()->screenRect();
    const glm::vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    if (!fingerDown_) {
        touch(engine, InputEvent::Kind::PointerDown, centre);
        fingerDown_ = true;
        framesHeld_ = 0;
    }
    touch(engine, InputEvent::Kind::PointerMove, centre + local * (r.width * 0.45f));
}

WalkDriver::Status HouseWalkDriver::step(Engine& engine, std::string& error) {
    if (!player_ || !target_ || !stick_)
        return (error = "the player, the stick or the target is gone"), Status::Failed;
    if (arrived()) return Status::Arrived;
    // The stick gets two steps to register the press; the third fails.
    if (fingerDown_ && ++framesHeld_ > 2 && !stick_->Pressed)
        return (error = "the on-screen stick does not take the finger (covered or switched off)"),
               Status::Failed;
    const glm::vec2 p = xz(player_->transform().position());
    // The last waypoint is never skipped, so the index stays valid until arrival.
    while (next_ + 1 < path_.size() && glm::distance(p, xz(path_[next_].at)) < kWaypointMeters) {
        ++next_;
        best_ = INFINITY;
        sinceHeadway_ = 0.0f;
    }
    const float dist = glm::distance(p, xz(path_[next_].at));
    if (!makingHeadway(engine.time().deltaTime(), dist)) return (error = stuckReason()), Status::Failed;
    // On top of the waypoint there is no direction to normalise, so the finger rests at the
    // centre.
    steer(engine, dist > 1e-4f ? (xz(path_[next_].at) - p) / dist : glm::vec2(0.0f));
    return Status::Walking;
}

void HouseWalkDriver::end(Engine& engine) {
    if (fingerDown_) touch(engine, InputEvent::Kind::PointerUp, fingerAt_);
    fingerDown_ = false;
    path_.clear();
}

}  // namespace nw

#include "engine/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace nw {

void Collider::onEnable() {}
void Collider::onDisable() {
    scene().physics().dropContacts(*this);
}

Aabb BoxCollider::bounds() const {
    const Transform& t = transform();
    if (cachedVersion_ == t.version() && cachedCenter_ == center && cachedSize_ == size) return cached_;
    const glm::mat4& m = t.localToWorld();
    const glm::vec3 h = size * 0.5f;
    Aabb box{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        box.min = glm::min(box.min, w);
        box.max = glm::max(box.max, w);
    }
    cached_ = box;
    cachedVersion_ = t.version();
    cachedCenter_ = center;
    cachedSize_ = size;
    return box;
}

Aabb CharacterController::boundsAt(glm::vec3 p) const {
    const glm::vec3 c = p + center;
    const glm::vec3 h{radius, height * 0.5f, radius};
    return {c - h, c + h};
}

Aabb CharacterController::bounds() const {
    return boundsAt(transform().position());
}

namespace {
constexpr float kSkin = 0.001f;
}

glm::vec3 CharacterController::resolveAxis(glm::vec3 pos, int axis, float delta, bool allowStep) {
    if (delta == 0.0f) return pos;
    Physics& physics = scene().physics();
    std::vector<Aabb> before, hits;
    physics.solidsOverlapping(boundsAt(pos), this, before);  // already inside: let it walk out
    glm::vec3 target = pos;
    target[axis] += delta;
    physics.solidsOverlapping(boundsAt(target), this, hits);
    auto blocking = [&](const Aabb& b) {
        return std::none_of(before.begin(), before.end(),
                            [&](const Aabb& o) { return o.min == b.min && o.max == b.max; });
    };
    hits.erase(std::remove_if(hits.begin(), hits.end(), [&](const Aabb& b) { return !blocking(b); }),
               hits.end());
    if (hits.empty()) return target;

    const float feet = boundsAt(pos).min.y;
    if (allowStep) {
        float top = -INFINITY;
        for (const Aabb& b : hits) top = std::max(top, b.max.y);
        if (top - feet <= stepOffset) {
            glm::vec3 lifted = target;
            lifted.y += top - feet + kSkin;
            std::vector<Aabb> above;
            physics.solidsOverlapping(boundsAt(lifted), this, above);
            above.erase(
                std::remove_if(above.begin(), above.end(), [&](const Aabb& b) { return !blocking(b); }),
                above.end());
            if (above.empty()) return lifted;
        }
    }
    // Stop just short of the nearest face: the rest of the motion is lost on this axis (the slide
    // comes from moving each axis on its own).
    const Aabb self = boundsAt(pos);
    float allowed = delta;
    for (const Aabb& b : hits) {
        if (delta > 0)
            allowed = std::min(allowed, std::max(0.0f, b.min[axis] - self.max[axis] - kSkin));
        else
            allowed = std::max(allowed, std::min(0.0f, b.max[axis] - self.min[axis] + kSkin));
    }
    glm::vec3 out = pos;
    out[axis] += allowed;
    return out;
}

void CharacterController::move(glm::vec3 d) {
    glm::vec3 p = transform().position();
    const glm::vec3 start = p;
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z))
        d = glm::vec3(0.0f);  // moves no one
    // Sub-steps no longer than the radius: the character's box then covers every point it passes, so a
    // wall or floor thinner than a long frame's motion is still met instead of jumped over.
    const float longest = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
    const float reach = radius > 0.01f ? radius : 0.01f;
    const int steps = static_cast<int>(std::clamp(std::ceil(longest / reach), 1.0f, float(kMaxSubSteps)));
    const glm::vec3 part = d / static_cast<float>(steps);
    bool landed = false;
    for (int i = 0; i < steps; ++i) {
        p = resolveAxis(p, 0, part.x, true);
        p = resolveAxis(p, 2, part.z, true);
        const float beforeY = p.y;
        p = resolveAxis(p, 1, part.y, false);
        if (part.y < 0 && p.y > beforeY + part.y + kSkin * 0.5f) landed = true;
    }
    if (d.y != 0.0f) grounded_ = d.y < 0 && landed;
    const float dt = engine().time().deltaTime();
    velocity_ = dt > 0 ? (p - start) / dt : glm::vec3(0.0f);
    transform().setPosition(p);
}

void CharacterController::simpleMove(glm::vec3 v) {
    const float dt = engine().time().deltaTime();
    // Two movers on one character (stick and keyboard) each move it, but it falls once a frame.
    const unsigned long frame = engine().time().frameCount();
    if (frame == gravityFrame_) {
        move(glm::vec3(v.x * dt, 0.0f, v.z * dt));
        return;
    }
    gravityFrame_ = frame;
    if (grounded_) fallSpeed_ = 0.0f;
    fallSpeed_ += gravity * dt;
    move(glm::vec3(v.x * dt, -fallSpeed_ * dt, v.z * dt));
}

void Physics::add(Collider& c) {
    colliders_.push_back(&c);
    if (auto* m = dynamic_cast<CharacterController*>(&c)) movers_.push_back(m);
}

void Physics::remove(Collider& c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    movers_.erase(std::remove(movers_.begin(), movers_.end(), &c), movers_.end());
    dropContacts(c);
}

void Physics::dropContacts(Collider& c) {
    auto involves = [&](const auto& p) { return p.first.get() == &c || p.second.get() == &c; };
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), involves), contacts_.end());
}

void Physics::solidsOverlapping(const Aabb& region, const Collider* except, std::vector<Aabb>& out) const {
    for (Collider* c : colliders_) {
        if (c == except || c->isTrigger || !c->live() || dynamic_cast<CharacterController*>(c)) continue;
        const Aabb b = c->bounds();
        if (b.overlaps(region)) out.push_back(b);
    }
}

namespace {
void deliver(Collider& to, Collider& other, void (Component::*hook)(Collider&)) {
    GameObject& obj = to.gameObject();
    if (!obj.activeInHierarchy()) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : obj.components()) targets.emplace_back(c.get());
    Engine& engine = to.engine();
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || c->markedForDestroy() || !c->isActiveAndEnabled()) continue;
        engine.guard("trigger", c, [&] { (c->*hook)(other); });
    }
}
}  // namespace

void Physics::step() {
    next_.clear();
    for (CharacterController* m : movers_) {
        if (!m->live()) continue;
        const Aabb mb = m->bounds();
        const GameObject* self = &m->gameObject();
        for (Collider* c : colliders_) {
            if (!c->isTrigger || c == m || &c->gameObject() == self || !c->live()) continue;
            if (c->bounds().overlaps(mb)) next_.emplace_back(Ref<Collider>(m), Ref<Collider>(c));
        }
    }
    auto same = [](const auto& a, const auto& b) { return a.first == b.first && a.second == b.second; };
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered, stayed, left;
    for (const auto& p : next_) {
        bool known =
            std::any_of(contacts_.begin(), contacts_.end(), [&](const auto& q) { return same(p, q); });
        (known ? stayed : entered).push_back(p);
    }
    for (const auto& q : contacts_) {
        bool still = std::any_of(next_.begin(), next_.end(), [&](const auto& p) { return same(p, q); });
        if (!still && q.first && q.second && q.first->live() && q.second->live()) left.push_back(q);
    }
    contacts_ = next_;
    auto fire = [&](auto& list, void (Component::*hook)(Collider&)) {
        for (auto& p : list) {
            Collider* mover = p.first.get();
            Collider* trigger = p.second.get();
            if (!mover || !trigger) continue;
            deliver(*trigger, *mover, hook);
            if (p.first && p.second) deliver(*mover, *trigger, hook);
        }
    };
    fire(left, &Component::onTriggerExit);
    fire(entered, &Component::onTriggerEnter);
    fire(stayed, &Component::onTriggerStay);
}

}  // namespace nw

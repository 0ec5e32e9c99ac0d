/*
 * Keeps colliders in a grid of cells, moves characters against the solid ones and reports trigger
 * contacts. Adding or moving a collider only queues its slot; visit() places the queue again
 * before it looks, so queries from a character's move and from step() both read current cells.
 * Character controllers stay out of the grid in a list of their own. step() compares this step's
 * mover and trigger pairs with those of the step before, then calls the exit, enter and stay hooks
 * in that order.
 */
#include "engine/Physics.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace nw {

void Collider::onEnable() {}
void Collider::onDisable() {
    // With its pairs gone, the next step() has nothing to report as left, and a collider enabled
    // again while still overlapping counts as newly entered.
    scene().physics().dropContacts(*this);
}

Aabb BoxCollider::bounds() const {
    const Transform& t = transform();
    // The corners are worked out again only when the transform's version, the centre or the size
    // differs from the last call. A NaN in centre or size never compares equal, so such a box is
    // recomputed every time.
    if (cachedVersion_ == t.version() && cachedCenter_ == center && cachedSize_ == size) return cached_;
    const glm::mat4& m = t.localToWorld();
    const glm::vec3 h = size * 0.5f;
    // Starts inside out, so the first corner sets both ends.
    Aabb box{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 gives +h.x, -h.y, +h.z. All
        // eight are needed because a turned box can have its extreme at any corner.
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

// Only a position goes in, so the object's own rotation and scale do not change the box. With the
// default fields it reaches from p.y, the feet, to p.y + 1.7.
Aabb CharacterController::boundsAt(glm::vec3 p) const {
    const glm::vec3 c = p + center;
    const glm::vec3 h{radius, height * 0.5f, radius};
    return {c - h, c + h};
}

Aabb CharacterController::bounds() const {
    return boundsAt(transform().position());
}

namespace {
// Gap left between the character and a face it stops at or steps onto, so a small rounding error
// does not put the box inside the solid.
constexpr float kSkin = 0.001f;
}

void CharacterController::blockingAt(const Aabb& box, const std::vector<Aabb>& before,
                                     std::vector<Aabb>& out) {
    out.clear();
    scene().physics().solidsOverlapping(box, this, out);
    // Solids are matched by exact bounds, not identity, so `before` must come from the same move:
    // a solid that shifted in between would count as a new obstacle.
    std::erase_if(out, [&](const Aabb& b) {
        return std::any_of(before.begin(), before.end(),
                           [&](const Aabb& o) { return o.min == b.min && o.max == b.max; });
    });
}

// Tries the whole move on one axis (0 is x, 1 is y, 2 is z). If something new is in the way it
// tries to step on top, when allowed, and otherwise goes only as far as the nearest face.
glm::vec3 CharacterController::resolveAxis(glm::vec3 pos, int axis, float delta, bool allowStep) {
    if (delta == 0.0f) return pos;
    before_.clear();
    scene().physics().solidsOverlapping(boundsAt(pos), this, before_);  // already inside: let it walk out
    glm::vec3 target = pos;
    target[axis] += delta;
    blockingAt(boundsAt(target), before_, hits_);
    const std::vector<Aabb>& hits = hits_;
    if (hits.empty()) return target;

    const float feet = boundsAt(pos).min.y;
    if (allowStep) {
        float top = -INFINITY;
        for (const Aabb& b : hits) top = std::max(top, b.max.y);
        // The highest obstacle decides. With the feet at 0 and stepOffset 0.35, a top at 0.3 lifts
        // the character by 0.301, while a top at 0.4 blocks it.
        if (top - feet <= stepOffset) {
            glm::vec3 lifted = target;
            lifted.y += top - feet + kSkin;
            // The raised box must be free as well, or the step would push the character into
            // whatever is above the ledge.
            blockingAt(boundsAt(lifted), before_, above_);
            if (above_.empty()) return lifted;
        }
    }
    // Stop just short of the nearest face: the rest of the motion is lost on this axis (the slide
    // comes from moving each axis on its own).
    const Aabb self = boundsAt(pos);
    // Shrinks toward zero with each hit. With self.max at 1.0, a face at 1.2 and delta 0.5, it
    // becomes 0.199. The inner clamp at zero keeps a gap already smaller than kSkin from pushing
    // the character backwards.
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
    // The lower limit also catches a zero, negative or NaN radius, which could not serve as a
    // divisor.
    const float reach = radius > 0.01f ? radius : 0.01f;
    // A move of 1.0 with radius 0.3 takes 4 sub-steps of 0.25, and a zero move still takes one.
    // Clamping comes before the cast, so a huge ratio cannot overflow the int.
    const int steps = static_cast<int>(std::clamp(std::ceil(longest / reach), 1.0f, float(kMaxSubSteps)));
    const glm::vec3 part = d / static_cast<float>(steps);
    bool landed = false;
    for (int i = 0; i < steps; ++i) {
        p = resolveAxis(p, 0, part.x, true);
        p = resolveAxis(p, 2, part.z, true);
        // Read after the horizontal moves, so a lift onto a ledge is not mistaken for a fall that
        // was cut short.
        const float beforeY = p.y;
        p = resolveAxis(p, 1, part.y, false);
        // A fall that ends early met a floor: asked for -0.1 and given -0.05, the character has
        // landed. Half a skin of tolerance absorbs rounding.
        if (part.y < 0 && p.y > beforeY + part.y + kSkin * 0.5f) landed = true;
    }
    // A purely horizontal move leaves the flag alone, so the second simpleMove() of a frame keeps
    // the landing found by the first.
    if (d.y != 0.0f) grounded_ = d.y < 0 && landed;
    const float dt = engine().time().deltaTime();
    // Measured from the distance really covered, so motion lost at a wall does not count and a
    // step up does.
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
    // Standing resets the speed, yet this frame's gravity is still added, so the move keeps
    // pressing down and can find the floor again. At dt 0.02 that is a speed of 0.1962 and a drop
    // of about 0.0039.
    if (grounded_) fallSpeed_ = 0.0f;
    fallSpeed_ += gravity * dt;
    move(glm::vec3(v.x * dt, -fallSpeed_ * dt, v.z * dt));
}

namespace {
// Packs three signed indices into 63 bits, 21 each; -1 becomes 0x1fffff. Keys are unique only
// within the limits cellRange() enforces, as larger indices would wrap onto other cells.
std::uint64_t cellKey(int x, int y, int z) {
    auto bits = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) & 0x1fffffu); };
    return bits(x) << 42 | bits(y) << 21 | bits(z);
}
constexpr float kLargestCellIndex = 1 << 20;  // 21 bits, signed
}  // namespace

void Physics::add(Collider& c) {
    int slot;
    if (free_.empty()) {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
        entries_[static_cast<std::size_t>(slot)] = Entry{};
    }
    // Taken only now, because growing entries_ above can move its elements.
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    e.collider = &c;
    // Counts on even when a slot is reused, so slot numbers say nothing about age and triggers
    // sort by this instead.
    e.order = added_++;
    // The one type test: the kind is kept, so no per-frame loop asks again.
    e.mover = dynamic_cast<CharacterController*>(&c) != nullptr;
    e.box = dynamic_cast<const BoxCollider*>(&c);
    c.slot_ = slot;
    if (e.mover) {
        movers_.push_back(static_cast<CharacterController*>(&c));
        return;
    }
    Transform& t = c.transform();
    // Pushed on the front of a list that starts in the transform and is linked by slot numbers;
    // noteMoved() walks it. Movers returned above and are never on it.
    e.nextOnObject = t.firstCollider_;
    t.firstCollider_ = slot;
    e.queued = true;
    moved_.push_back(slot);
}

void Physics::remove(Collider& c) {
    const int slot = c.slot_;
    // A collider that was never added, or was already removed, fails this test and is left alone.
    if (slot < 0 || static_cast<std::size_t>(slot) >= entries_.size() ||
        entries_[static_cast<std::size_t>(slot)].collider != &c)
        return;
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (e.mover) {
        movers_.erase(std::remove(movers_.begin(), movers_.end(), &c), movers_.end());
    } else {
        // Must come before the entry is reset, since it needs the recorded cells.
        unplace(slot);
        // Unlink it from its object's chain.
        int* link = &c.transform().firstCollider_;
        while (*link >= 0 && *link != slot) link = &entries_[static_cast<std::size_t>(*link)].nextOnObject;
        if (*link == slot) *link = e.nextOnObject;
    }
    e = Entry{};
    c.slot_ = -1;
    free_.push_back(slot);
    dropContacts(c);
}

void Physics::noteMoved(const Transform& t) {
    for (int slot = t.firstCollider_; slot >= 0;) {
        Entry& e = entries_[static_cast<std::size_t>(slot)];
        // The flag keeps a collider to one place in the queue however often it moves between
        // queries.
        if (!e.queued) {
            e.queued = true;
            moved_.push_back(slot);
        }
        slot = e.nextOnObject;
    }
}

// Gives the cells a box covers, both ends included; false means the grid cannot hold it and lo and
// hi may be half written. With 2-metre cells, x from -0.5 to 3 covers cells -1 to 1.
bool Physics::cellRange(const Aabb& box, glm::ivec3& lo, glm::ivec3& hi) const {
    const glm::vec3 a = glm::floor(box.min / kCellMetres), b = glm::floor(box.max / kCellMetres);
    long cells = 1;
    for (int i = 0; i < 3; ++i) {
        // Also false for NaN.
        if (!(a[i] >= -kLargestCellIndex && b[i] < kLargestCellIndex && a[i] <= b[i])) return false;
        lo[i] = static_cast<int>(a[i]);
        hi[i] = static_cast<int>(b[i]);
        cells *= hi[i] - lo[i] + 1;
        if (cells > kMaxCellsPerBox) return false;
    }
    return true;
}

void Physics::place(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    e.placed = true;
    // Remembered so that findResized() can tell when a field was changed without any notice.
    if (e.box) {
        e.boxCenter = e.box->center;
        e.boxSize = e.box->size;
    }
    e.wide = !cellRange(e.collider->bounds(), e.lo, e.hi);
    if (e.wide) {
        wide_.push_back(slot);
        return;
    }
    for (int x = e.lo.x; x <= e.hi.x; ++x)
        for (int y = e.lo.y; y <= e.hi.y; ++y)
            for (int z = e.lo.z; z <= e.hi.z; ++z) cells_[cellKey(x, y, z)].push_back(slot);
}

void Physics::unplace(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (!e.placed) return;
    e.placed = false;
    if (e.wide) {
        std::erase(wide_, slot);
        return;
    }
    // Uses the range stored when it was placed, because the collider's bounds may have changed
    // since.
    for (int x = e.lo.x; x <= e.hi.x; ++x)
        for (int y = e.lo.y; y <= e.hi.y; ++y)
            for (int z = e.lo.z; z <= e.hi.z; ++z) {
                const auto it = cells_.find(cellKey(x, y, z));
                if (it == cells_.end()) continue;
                std::erase(it->second, slot);
                // Dropping empty cells keeps the map from growing as colliders travel.
                if (it->second.empty()) cells_.erase(it);
            }
}

void Physics::refresh() {
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        const int slot = moved_[i];
        Entry& e = entries_[static_cast<std::size_t>(slot)];
        e.queued = false;
        // A slot freed since it was queued, or taken since by a character controller.
        if (!e.collider || e.mover) continue;
        // Removing first also covers a slot queued twice, once for a former collider and once for
        // its new one: it still ends up in each cell once.
        unplace(slot);
        place(slot);
    }
    moved_.clear();
}

void Physics::findResized() {
    // Bitwise: a NaN centre that stays NaN is no change.
    auto same = [](const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.box || !e.placed || e.queued) continue;
        if (same(e.box->center, e.boxCenter) && same(e.box->size, e.boxSize)) continue;
        e.queued = true;
        moved_.push_back(static_cast<int>(i));
    }
}

// The callback must not add, remove or query colliders, since that could change the lists being
// walked here.
template <class Fn>
void Physics::visit(const Aabb& region, Fn&& fn) {
    refresh();
    const unsigned long query = ++queries_;
    auto look = [&](int slot) {
        Entry& e = entries_[static_cast<std::size_t>(slot)];
        // A box spanning several cells turns up in each; the query number stamped on it lets only
        // the first through.
        if (e.seen == query) return;
        e.seen = query;
        Collider* c = e.collider;
        // Disabled colliders keep their cells and are filtered here, so enabling one needs no new
        // placement.
        if (!c->live()) return;
        const Aabb b = c->bounds();
        if (b.overlaps(region)) fn(slot, b);
    };
    for (int slot : wide_) look(slot);
    glm::ivec3 lo, hi;
    if (!cellRange(region, lo, hi)) {
        // A region too large for the grid (or not finite): look at everything.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].collider && !entries_[i].mover) look(static_cast<int>(i));
        return;
    }
    for (int x = lo.x; x <= hi.x; ++x)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int z = lo.z; z <= hi.z; ++z) {
                const auto it = cells_.find(cellKey(x, y, z));
                if (it == cells_.end()) continue;
                for (int slot : it->second) look(slot);
            }
}

void Physics::dropContacts(Collider& c) {
    auto involves = [&](const auto& p) { return p.first.get() == &c || p.second.get() == &c; };
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), involves), contacts_.end());
}

// Appends without clearing, so callers empty the list first. Characters are not in the grid and
// therefore never block one another.
void Physics::solidsOverlapping(const Aabb& region, const Collider* except, std::vector<Aabb>& out) {
    visit(region, [&](int slot, const Aabb& b) {
        const Collider* c = entries_[static_cast<std::size_t>(slot)].collider;
        if (c != except && !c->isTrigger) out.push_back(b);
    });
}

namespace {
void deliver(Collider& to, Collider& other, void (Component::*hook)(Collider&)) {
    GameObject& obj = to.gameObject();
    if (!obj.activeInHierarchy()) return;
    // The hooks may add or destroy components, so the loop runs over its own checked handles
    // instead of the object's live list.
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
    // Has to precede the queries, which place only what is already queued.
    findResized();
    next_.clear();
    for (CharacterController* m : movers_) {
        if (!m->live()) continue;
        const Aabb mb = m->bounds();
        const GameObject* self = &m->gameObject();
        found_.clear();
        visit(mb, [&](int slot, const Aabb&) {
            const Collider* c = entries_[static_cast<std::size_t>(slot)].collider;
            if (c->isTrigger && &c->gameObject() != self) found_.push_back(slot);
        });
        // A mover that is itself a trigger volume, met by another mover.
        for (CharacterController* other : movers_)
            if (other != m && other->isTrigger && &other->gameObject() != self && other->live() &&
                other->bounds().overlaps(mb))
                found_.push_back(other->slot_);
        // In the order the volumes were added, as a scan of every collider would meet them.
        std::sort(found_.begin(), found_.end(), [&](int a, int b) {
            return entries_[static_cast<std::size_t>(a)].order < entries_[static_cast<std::size_t>(b)].order;
        });
        for (int slot : found_)
            next_.emplace_back(Ref<Collider>(m),
                               Ref<Collider>(entries_[static_cast<std::size_t>(slot)].collider));
    }
    auto same = [](const auto& a, const auto& b) { return a.first == b.first && a.second == b.second; };
    std::vector<Pair> entered, stayed, left;
    for (const auto& p : next_) {
        bool known =
            std::any_of(contacts_.begin(), contacts_.end(), [&](const auto& q) { return same(p, q); });
        (known ? stayed : entered).push_back(p);
    }
    for (const auto& q : contacts_) {
        bool still = std::any_of(next_.begin(), next_.end(), [&](const auto& p) { return same(p, q); });
        if (!still && q.first && q.second && q.first->live() && q.second->live()) left.push_back(q);
    }
    // Replaced before any hook runs: a hook that disables or destroys a collider then drops its
    // pairs from the new list, while the local lists being delivered stay intact.
    contacts_ = next_;
    auto fire = [&](auto& list, void (Component::*hook)(Collider&)) {
        for (auto& p : list) {
            Collider* mover = p.first.get();
            Collider* trigger = p.second.get();
            if (!mover || !trigger) continue;
            deliver(*trigger, *mover, hook);
            // The trigger hears first, and its hook may have destroyed either side, so both are
            // checked again.
            if (p.first && p.second) deliver(*mover, *trigger, hook);
        }
    };
    // Exits go first, so a mover passing from one volume to another leaves the old one before it
    // enters the new.
    fire(left, &Component::onTriggerExit);
    fire(entered, &Component::onTriggerEnter);
    fire(stayed, &Component::onTriggerStay);
}

}  // namespace nw

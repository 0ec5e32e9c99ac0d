/*
 * Moves a phase between rest and open as the boolean parameters ask, and turns the object to
 * match. With neither parameter set the phase stays where it is, even halfway.
 */
#include "engine/Animator.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace nw {

bool Animator::getBool(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second;
}

void Animator::awake() { rest_ = transform().localRotation(); }

void Animator::applyPose() {
    // A phase of 0.25 turns the object only about 0.16 of the way; 0.5 is exactly half.
    const float s = phase_ * phase_ * (3.0f - 2.0f * phase_);  // ease in and out
    const glm::quat open = rest_ * Transform::fromEuler(swingEuler);
    transform().setLocalRotation(glm::slerp(rest_, open, s));
}

void Animator::update() {
    float target = phase_;
    if (getBool("close"))
        target = 0.0f;
    else if (getBool("open"))
        target = 1.0f;
    if (target == phase_) return;
    const float step = swingSeconds > 0 ? deltaTime() / swingSeconds : 1.0f;
    phase_ = target > phase_ ? std::min(target, phase_ + step) : std::max(target, phase_ - step);
    applyPose();
}

}  // namespace nw

/*
 * Turns elapsed time into one level that drives both the mesh's emissive and the halo; awake,
 * update, onDisable and Taken all set it through show.
 */
#include "interaction/OfferHighlight.hpp"

#include <cmath>
#include <numbers>

namespace nw {

void OfferHighlight::awake() {
    baseEmissive_ = mesh->emissive;
    offered_ = offer != nullptr;
    show(0.0f);
}

bool OfferHighlight::open() const {
    if (taken_) return false;
    if (offered_ && (!offer || !offer->activeInHierarchy())) return false;
    if (calling && !calling->isPlaying()) return false;
    return true;
}

void OfferHighlight::update() {
    if (!open()) return show(0.0f);
    time_ += deltaTime();
    // This is 0 at time 0, 1 after 1.3 s and 0 again at 2.6 s, so the shown level swings between
    // 0.35 and 1.
    const float breath = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * time_ / kPeriodSeconds);
    show(kLowest + (1.0f - kLowest) * breath);
}

void OfferHighlight::onDisable() {
    if (mesh) show(0.0f);
}

void OfferHighlight::Taken() {
    taken_ = true;
    show(0.0f);
}

void OfferHighlight::show(float level) {
    level_ = level;
    mesh->emissive = baseEmissive_ + kGlow * level;
    if (!halo) return;
    halo->color.a = kHaloAlpha * level;
    halo->setEnabled(level > 0.0f);
}

}  // namespace nw

#pragma once
// A soft glow on a thing a prompt offers (a pill, a key, a note, the telephone): its surface brightens
// and dims slowly and a faint halo round it breathes with it, enough to be noticed from a doorway,
// never a beacon. It goes with the thing (hidden or destroyed when taken), when the offer is used
// (`Taken`, for a note that stays where it lies), and it waits while an offer is not yet open: the
// prompt object it is offered by is inactive, or the sound that calls the player to it is silent.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"

namespace nw {

class OfferHighlight final : public Component {
public:
    static constexpr float kPeriodSeconds = 2.6f;  // one slow breath
    static constexpr float kGlow = 0.3f;           // emissive added at the height of a breath
    static constexpr float kHaloAlpha = 0.1f;      // the halo's opacity at the height of a breath
    static constexpr float kLowest = 0.35f;        // a breath never fades out entirely

    Ref<MeshRenderer> mesh;    // the thing's surface
    Ref<MeshRenderer> halo;    // a faint shell round it
    Ref<GameObject> offer;     // the prompt that offers it: glows only while that is active
    Ref<AudioSource> calling;  // glows only while this plays (the ringing telephone)

    void references(References& r) const override {
        r.need("mesh", mesh).may("halo", halo).may("offer", offer).may("calling", calling);
    }
    void awake() override;
    void update() override;
    void onDisable() override;

    // The offer is used: the glow goes for good.
    void Taken();
    // How strongly it glows now, 0 when not at all.
    float level() const { return level_; }

private:
    bool open() const;
    void show(float level);

    float baseEmissive_ = 0.0f, time_ = 0.0f, level_ = 0.0f;
    bool offered_ = false;  // an offer prompt was set: once it is destroyed the offer is over
    bool taken_ = false;
};

}  // namespace nw

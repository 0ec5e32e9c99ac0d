// The soft highlight on a thing to take: it breathes within its bounds, waits while its offer is not
// open, and goes for good once the offer is used or the thing is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "interaction/OfferHighlight.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

class OfferHighlightTest : public test::EngineFixture {
protected:
    static constexpr float kBase = 0.1f;
    Ref<GameObject> thing, prompt;
    Ref<MeshRenderer> surface, halo;
    Ref<AudioSource> ring;
    Ref<OfferHighlight> glow;

    // A thing with its surface and halo; `wire` sets the offer's conditions before the scene loads.
    void build(const std::function<void(OfferHighlight&, GameObject& prompt, AudioSource& ring)>& wire = {}) {
        load([&](Scene& s) {
            GameObject& t = s.createObject("pastilla");
            auto& m = t.addComponent<MeshRenderer>();
            m.emissive = kBase;
            GameObject& h = s.createObject("pastilla_brillo", &t);
            auto& hm = h.addComponent<MeshRenderer>();
            hm.color.a = 0.0f;
            GameObject& p = s.createObject("TakePill");
            GameObject& r = s.createObject("sonido_telefono");
            auto& a = r.addComponent<AudioSource>();
            auto clip = std::make_shared<AudioClip>();
            clip->durationSeconds = 2.0f;
            a.clip = clip;
            a.loop = true;
            auto& g = t.addComponent<OfferHighlight>();
            g.mesh = Ref<MeshRenderer>(m);
            g.halo = Ref<MeshRenderer>(hm);
            if (wire) wire(g, p, a);
            thing = t;
            prompt = p;
            surface = m;
            halo = hm;
            ring = a;
            glow = g;
        });
    }
    // The lowest and highest glow seen over `seconds`, checking the surface and halo follow it.
    std::pair<float, float> watch(float seconds) {
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            frames(1);
            const float level = glow->level();
            lo = std::min(lo, level);
            hi = std::max(hi, level);
            EXPECT_NEAR(surface->emissive, kBase + OfferHighlight::kGlow * level, 1e-5f);
            EXPECT_NEAR(halo->color.a, OfferHighlight::kHaloAlpha * level, 1e-5f);
            EXPECT_EQ(halo->enabled(), level > 0.0f);
        }
        return {lo, hi};
    }
};

TEST_F(OfferHighlightTest, BreathesSoftlyNeverGoingOutWhileOnOffer) {
    build();
    const auto [lo, hi] = watch(OfferHighlight::kPeriodSeconds * 2.0f);
    EXPECT_NEAR(lo, OfferHighlight::kLowest, 0.02f);
    EXPECT_NEAR(hi, 1.0f, 0.02f);
    // Soft: at its height the surface gains less than half its full brightness, the halo stays faint.
    EXPECT_LT(OfferHighlight::kGlow, 0.5f);
    EXPECT_LT(OfferHighlight::kHaloAlpha, 0.2f);
}

TEST_F(OfferHighlightTest, GoesForGoodWhenTheOfferIsUsed) {
    build();
    watch(1.0f);
    glow->Taken();
    const auto [lo, hi] = watch(OfferHighlight::kPeriodSeconds);
    EXPECT_EQ(hi, 0.0f);
    EXPECT_FLOAT_EQ(surface->emissive, kBase);
}

TEST_F(OfferHighlightTest, GoesWithTheThingWhenItIsHidden) {
    build();
    watch(1.0f);
    thing->setActive(false);
    EXPECT_FLOAT_EQ(surface->emissive, kBase);
    EXPECT_FALSE(halo->enabled());
}

// Not before the story offers it: the prompt that offers it is inactive, or its call is silent.
TEST_F(OfferHighlightTest, WaitsWhileTheOfferIsNotOpenAndEndsWithItsPrompt) {
    build([](OfferHighlight& g, GameObject& p, AudioSource&) {
        g.offer = Ref<GameObject>(p);
        p.setActive(false);
    });
    EXPECT_EQ(watch(1.0f).second, 0.0f);
    prompt->setActive(true);
    EXPECT_GT(watch(1.0f).second, 0.3f);
    prompt->setActive(false);
    EXPECT_EQ(watch(0.2f).second, 0.0f);
    prompt->setActive(true);
    glow->destroy(*prompt);
    frames(1);
    EXPECT_EQ(watch(1.0f).second, 0.0f) << "its prompt is gone: the offer is over";
}

TEST_F(OfferHighlightTest, AThingThatCallsGlowsOnlyWhileItsCallSounds) {
    build([](OfferHighlight& g, GameObject&, AudioSource& a) { g.calling = Ref<AudioSource>(a); });
    EXPECT_EQ(watch(1.0f).second, 0.0f);
    ring->play();
    EXPECT_GT(watch(1.0f).second, 0.3f);
    ring->stop();
    EXPECT_EQ(watch(0.5f).second, 0.0f);
}

}  // namespace
}  // namespace nw

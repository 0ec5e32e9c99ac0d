#pragma once
// The glass being drunk: the drinking sound at once, the empty glass and the water flag at 2 s, the
// sleepy thought at 3 s — always a frame after the flag.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "interaction/FrameTimer.hpp"
#include "story/Variables.hpp"

namespace nw {

class Vaso2 final : public ElapsedTimer {
public:
    static constexpr float kDrunkSeconds = 2.0f;
    static constexpr float kMessageSeconds = 3.0f;

    Ref<MeshRenderer> mesh;
    Ref<Variables> variables;
    Ref<GameObject> text_vaso;
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("mesh", mesh)
            .need("variables", variables)
            .need("text_vaso", text_vaso)
            .need("musicSource", musicSource);
    }

    void awake() override;

private:
    void onTime() override;

    bool activado = false;
};

}  // namespace nw

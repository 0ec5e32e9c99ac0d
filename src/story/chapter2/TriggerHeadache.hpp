#pragma once
// After the glass, the headache strikes on the way back: the effect, the thought, a sound, a light out.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "story/StoryTrigger.hpp"
#include "story/Variables.hpp"

namespace nw {

class TriggerHeadache final : public StoryTrigger {
public:
    Ref<GameObject> text;  // the headache message
    Ref<Variables> variables;
    Ref<GameObject> headache;  // the effect
    Ref<GameObject> light_pb;
    Ref<AudioSource> musicSource;
    void references(References& r) const override {
        r.need("text", text)
            .need("variables", variables)
            .need("headache", headache)
            .need("light_pb", light_pb)
            .need("musicSource", musicSource);
    }

protected:
    bool ready() const override { return variables->vasoagua == 1; }
    void act() override;
};

}  // namespace nw

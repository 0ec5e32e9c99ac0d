#pragma once
// The action button of a story door. Every member opens the same way (sound, "open", remove the prompt, then
// its own object goes); members add their own steps at the fixed points of that order, and locked doors first
// ask for their key.
#include <cstdint>

#include "engine/Audio.hpp"
#include "interaction/DoorButton.hpp"
#include "story/Variables.hpp"

namespace nw {

class StoryDoorButton : public DoorButton {
public:
    Ref<Variables> language;  // the chapter's state holder
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        DoorButton::references(r);
        r.need("language", language).need("musicSource", musicSource);
    }
    void OpenDoor() override;

protected:
    enum class End { Deactivate, Destroy };
    explicit StoryDoorButton(End end) : end_(end) {}
    const LanguageSource& languageSource() const override { return *language; }

    // The member's own steps, in the order the door opens.
    virtual void afterSound() {}
    virtual void afterOpen() {}
    virtual void removePrompt() = 0;
    virtual void afterPrompt() {}

    template <class Prompt>
    void destroyPrompt() {
        if (Prompt* p = door->getComponent<Prompt>()) destroy(*p);
    }
    // The bathroom stays open: "close" cleared, the flag set, the doorway passable.
    void keepBathroomOpen();
    void open();
    void finish(End end);

private:
    End end_;
};

// A door that opens only with its key flag at 1; without it the locked sound and message, once.
class LockedDoorButton : public StoryDoorButton {
public:
    Ref<AudioSource> musicSource2;  // the locked sound
    Ref<GameObject> text;           // the locked message

    void references(References& r) const override {
        StoryDoorButton::references(r);
        r.need("musicSource2", musicSource2).need("text", text);
    }
    void OpenDoor() override;

protected:
    LockedDoorButton() : StoryDoorButton(End::Destroy) {}
    virtual std::int32_t keyFlag() const = 0;
};

}  // namespace nw

#pragma once
// The proximity prompt: while a collider tagged "Player" is inside this object's trigger volume, the
// action button object is shown; when it leaves, hidden. Members differ only in when they show and
// hide (a locked door's message blocks its prompt), which they state by overriding two questions.
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace nw {

class PromptTrigger : public Component {
public:
    Ref<GameObject> button;  // the action button object

    void references(References& r) const override { r.need("button", button); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

protected:
    static bool isPlayer(const Collider& other) { return other.gameObject().compareTag("Player"); }
    // Asked only for the player. By default the prompt always shows and always hides.
    virtual bool mayShow() const { return true; }
    virtual bool mayHide() const { return true; }
};

// A prompt whose locked message, while active, keeps the button from showing (and, where the door
// asks for it, from hiding).
class LockedPromptTrigger : public PromptTrigger {
public:
    Ref<GameObject> text_trastero;  // the locked message object

    void references(References& r) const override {
        PromptTrigger::references(r);
        r.need("text_trastero", text_trastero);
    }

protected:
    bool messageActive() const { return text_trastero && text_trastero->activeInHierarchy(); }
    bool mayShow() const override { return !messageActive(); }
};

}  // namespace nw

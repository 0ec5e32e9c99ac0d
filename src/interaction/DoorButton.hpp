#pragma once
// What every door's action button shares, in the story and in a survival run: "Open door" in the
// player's language and the door's animator, both taken at start-up. Members supply the state holder
// the language comes from and what opening does.
#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/References.hpp"
#include "engine/Ui.hpp"
#include "text/Language.hpp"

namespace nw {

class DoorButton : public Component {
public:
    Ref<Text> button_text;
    Ref<GameObject> door;
    Ref<Animator> _animator;  // the door's, taken at start-up

    void references(References& r) const override { r.need("button_text", button_text).need("door", door); }
    void start() override;
    // Bound to the button's press by the scene builder.
    virtual void OpenDoor() = 0;

protected:
    virtual const LanguageSource& languageSource() const = 0;
    Animator& animator();  // taken from the door if a press came before start-up
};

}  // namespace nw

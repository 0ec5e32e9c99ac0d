#pragma once
// Taking a key: the sound, the key and its light go, the generator says which door the key opens and
// the run's flag for that door is set, then the key's message is either shown or dropped for good.
// Members differ in their key model's field, an extra step, the query, and the message rule.
#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "survival/run/GenerarLlaves.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

class KeyPickupButton : public Component {
public:
    Ref<Text> button_text;
    Ref<VariablesSurvival> language;
    Ref<GenerarLlaves> generador_llaves;
    Ref<GameObject> luz_llave;
    Ref<AudioSource> musicSource;

    void start() override;  // the caption
    void CogerLlave();

protected:
    virtual GameObject& keyModel() const = 0;
    virtual GameObject& message() const = 0;
    virtual void extraStep() {}
    virtual void takeKey() = 0;       // ask the generator, set the door's flag
    virtual bool showsMessage() = 0;  // the message rule; draws only where it needs to
    // The usual rule: never in Difficult, else shown when a draw falls below 0.3.
    bool usualMessageRule() const;
    float draw() const;
};

// The basement and attic keys: one of them opens the main door, and that one always names itself.
class LowerKeyPickupButton : public KeyPickupButton {
public:
    Ref<GameObject> llave_obj;
    Ref<GameObject> trigger;  // placed inactive; the pick-up wakes it

protected:
    GameObject& keyModel() const override { return *llave_obj; }
    void extraStep() override { trigger->setActive(true); }
    bool showsMessage() override { return language->llave_principal == 1 || usualMessageRule(); }
};

}  // namespace nw

#pragma once
// Taking a key: the sound, the key and its light go, the generator says which door the key opens and
// the run's flag for that door is set, then the key's message is either shown or dropped for good.
// Members differ in their key model's field, an extra step, their row of doors, and the message rule.
#include <vector>

#include "engine/Audio.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"
#include "survival/run/GenerarLlaves.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {

// Which door a key opens: the generator's answer for this key picks one of its doors' flags, the
// last one for any answer past the others.
struct KeyDoors {
    std::int32_t (GenerarLlaves::*query)();
    std::vector<std::int32_t VariablesSurvival::*> flags;
};

class KeyPickupButton : public Component {
public:
    Ref<Text> button_text;
    Ref<VariablesSurvival> language;
    Ref<GenerarLlaves> generador_llaves;
    Ref<GameObject> luz_llave;
    Ref<AudioSource> musicSource;

    void references(References& r) const override {
        r.need("button_text", button_text)
            .need("language", language)
            .need("generador_llaves", generador_llaves);
        r.need("luz_llave", luz_llave).need("musicSource", musicSource);
    }

    void start() override;  // the caption
    void CogerLlave();

protected:
    explicit KeyPickupButton(KeyDoors doors) : doors_(std::move(doors)) {}
    virtual GameObject& keyModel() const = 0;
    virtual GameObject& message() const = 0;
    virtual void extraStep() {}
    virtual bool showsMessage() = 0;  // the message rule; draws only where it needs to
    // The usual rule: never in Difficult, else shown when a draw falls below 0.3.
    bool usualMessageRule() const;
    float draw() const;

private:
    void takeKey();
    KeyDoors doors_;
};

// The basement and attic keys: one of them opens the main door, and that one always names itself.
class LowerKeyPickupButton : public KeyPickupButton {
public:
    Ref<GameObject> llave_obj;
    Ref<GameObject> trigger;  // placed inactive; the pick-up wakes it

    void references(References& r) const override {
        KeyPickupButton::references(r);
        r.need("llave_obj", llave_obj).need("trigger", trigger);
    }

protected:
    using KeyPickupButton::KeyPickupButton;
    GameObject& keyModel() const override { return *llave_obj; }
    void extraStep() override { trigger->setActive(true); }
    bool showsMessage() override { return language->llave_principal == 1 || usualMessageRule(); }
};

}  // namespace nw

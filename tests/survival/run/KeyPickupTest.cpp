// Taking keys: the door each key unlocks and whether its message shows, by difficulty and draw.
#include <gtest/gtest.h>

#include "survival/SurvivalFixture.hpp"
#include "survival/run/ButtonLlaveDesvan.hpp"
#include "survival/run/ButtonLlaveDormitorio.hpp"
#include "survival/run/ButtonLlaveSalon.hpp"
#include "survival/run/ButtonLlaveSotano.hpp"
#include "survival/run/ButtonLlaveTrastero.hpp"
#include "survival/run/GenerarLlaves.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

// Takes keys in a fully wired scene and checks which doors open, which messages appear and what
// disappears. The run method writes the mode file, queues the two chain draws and loads a scene
// with all five key buttons sharing one variables holder, one generator and one pickup sound. A
// test then queues any draws the pickup itself needs, calls the button directly and runs a frame
// before looking at the result. The chain decides which flag a key sets, while the mode and the
// later draws decide whether its message stays.
class KeyPickupTest : public test::SurvivalFixture {
protected:
    Ref<VariablesSurvival> vars;
    Ref<GenerarLlaves> gen;
    Ref<GameObject> events;
    Ref<ButtonLlaveDormitorio> dormitorio;
    Ref<ButtonLlaveTrastero> trastero;
    Ref<ButtonLlaveSalon> salon;
    Ref<ButtonLlaveSotano> sotano;
    Ref<ButtonLlaveDesvan> desvan;
    Ref<GameObject> lightTrastero, lightOn, lightOff, triggerSotano, triggerDesvan;
    Ref<AudioSource> pickup, lightClick;
    Ref<Text> caption;

    // Wires what the five buttons have in common. The model and message are handed back through
    // the pointers because the button classes name those fields differently, so the caller stores
    // them. The caption, vars, gen and pickup references are copied here and must be set
    // beforehand.
    template <class T>
    Ref<T> key(Scene& s, const std::string& room, GameObject*& model, GameObject*& message) {
        auto& b = object(s, "ButtonLlave" + room).addComponent<T>();
        b.button_text = caption;
        b.language = vars;
        b.generador_llaves = gen;
        b.luz_llave = Ref<GameObject>(object(s, "luz_llave_" + room));
        b.musicSource = pickup;
        model = &object(s, "llave_" + room);
        message = &object(s, "text_llave_" + room, false);
        return Ref<T>(b);
    }

    // A run in `mode` whose chain comes from r1, r2.
    void run(int mode, float r1, float r2) {
        // Written before the load, since start-up reads the mode from it. Mode 2 gives
        // 2#SAVE-VALUE#0.
        writeFile("/survival.txt", std::to_string(mode) + "#SAVE-VALUE#0");
        draws({r1, r2});
        load([&](Scene& s) {
            // Starts inactive so that a test can see whether start-up woke it.
            events = Ref<GameObject>(object(s, "GeneradorEventos", false));
            vars = Ref<VariablesSurvival>(object(s, "VariablesSurvival").addComponent<VariablesSurvival>());
            vars->generadorEventos = events;
            gen = Ref<GenerarLlaves>(object(s, "GenerarLlaves").addComponent<GenerarLlaves>());
            caption = label(s, "caption");
            pickup = sound(s, "pickup");
            lightClick = sound(s, "click");
            // Reused for each key: every call to key overwrites both, so they must be stored in
            // the button before the next call.
            GameObject *m = nullptr, *t = nullptr;
            dormitorio = key<ButtonLlaveDormitorio>(s, "Dormitorio", m, t);
            dormitorio->llave = m;
            dormitorio->text_llave_dormitorio = t;
            trastero = key<ButtonLlaveTrastero>(s, "Trastero", m, t);
            trastero->llave = m;
            trastero->text_llave_trastero = t;
            // The storage room starts lit: its light and the switch-off trigger are active, the
            // switch-on trigger is not.
            lightTrastero = Ref<GameObject>(object(s, "luz_trastero"));
            lightOn = Ref<GameObject>(object(s, "trigger_light_on", false));
            lightOff = Ref<GameObject>(object(s, "trigger_light_off"));
            trastero->luz_trastero = lightTrastero;
            trastero->trigger_light_on = lightOn;
            trastero->trigger_light_off = lightOff;
            trastero->sound_light = lightClick;
            salon = key<ButtonLlaveSalon>(s, "Salon", m, t);
            salon->llave = m;
            salon->text_llave_salon = t;
            sotano = key<ButtonLlaveSotano>(s, "Sotano", m, t);
            sotano->llave_obj = m;
            sotano->text_llave_sotano = t;
            triggerSotano = Ref<GameObject>(object(s, "FallingTeddy", false));
            sotano->trigger = triggerSotano;
            desvan = key<ButtonLlaveDesvan>(s, "Desvan", m, t);
            desvan->llave_obj = m;
            desvan->text_llave_desvan = t;
            triggerDesvan = Ref<GameObject>(object(s, "DesvanTrigger", false));
            desvan->trigger = triggerDesvan;
        });
        // Uses up the two chain draws, so whatever a test queues afterwards goes to the pickup.
        frames(1);
    }
    Scene& scene() { return *engine.scene(); }
    // After the frame's flush: "shown", "gone", or "still waiting" when neither happened.
    std::string message(const std::string& room) {
        // A destroyed message is not found, while a hidden one is. No test expects the waiting
        // state; it makes a failure readable when a pickup has neither shown nor removed its
        // message.
        GameObject* o = scene().find("text_llave_" + room);
        if (!o) return "gone";
        return o->activeSelf() ? "shown" : "still waiting";
    }
};

TEST_F(KeyPickupTest, StartUpReadsTheRunAndWakesTheEventsOutsideExplore) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // The first field is the language, and 1 selects the Spanish caption checked below.
        writeFile("/save.txt", "1#SAVE-VALUE#0");
        run(mode, 0.1f, 0.1f);
        EXPECT_EQ(vars->gameMode, mode);
        EXPECT_EQ(vars->language, 1);
        // Mode 0 is Explore, where the events object stays asleep; modes 1 and 2 wake it.
        EXPECT_EQ(events->activeSelf(), mode != 0);
        EXPECT_EQ(caption->text, "Coger llave");
        EXPECT_TRUE(engine.log().contains(dataDir.string()));
    }
}

TEST_F(KeyPickupTest, TheBedroomKeyUnlocksAtOnceUnlessItsMessageShows) {
    struct Case {
        int mode;
        std::vector<float> draw;  // for the message rule
        const char* message;
        int bedroomUnlocked;
    };
    // In mode 1 the message shows from 0.7 upwards, so 0.69 removes it and 0.7 keeps it. The
    // bedroom flag is the reverse of the message: 1 at once when the message is gone, 0 while it
    // is shown.
    const Case cases[] = {
        {2, {}, "gone", 1},  // Difficult never draws
        {1, {0.69f}, "gone", 1},
        {1, {0.7f}, "shown", 0},  // the message ends the lock later
        {0, {0.95f}, "shown", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        run(c.mode, 0.2f, 0.2f);
        // Must come after run, which consumes its own two values first. An empty list queues
        // nothing.
        for (float r : c.draw) draws({r});
        dormitorio->CogerLlave();
        EXPECT_TRUE(pickup->isPlaying());
        frames(1);
        // Zero left shows that the pickup consumed the value queued for it.
        EXPECT_EQ(drawsLeft(), 0u);
        EXPECT_EQ(message("Dormitorio"), c.message);
        EXPECT_EQ(vars->llave_dormitorio, c.bedroomUnlocked);
        EXPECT_EQ(vars->llave_trastero, 1);  // r1 < 0.5: the storage-room door
        EXPECT_EQ(vars->llave_salon, 0);
        EXPECT_EQ(scene().find("llave_Dormitorio"), nullptr);
        EXPECT_EQ(scene().find("luz_llave_Dormitorio"), nullptr);
        EXPECT_EQ(scene().find("ButtonLlaveDormitorio"), nullptr);
        EXPECT_TRUE(engine.log().contains("Tienes la llave del Trastero"));
    }
}

TEST_F(KeyPickupTest, TheStorageRoomLightGoesOutIndependentlyOfItsMessage) {
    struct Case {
        int mode;
        std::vector<float> draw;  // light, then message where the rule draws
        bool lightOut;
        const char* message;
    };
    // The light is drawn first, then the message, and both use the limit 0.3. With 0.29 and 0.3
    // the light goes out and the message is gone; swapping them swaps both results. Mode 2 draws
    // for the light alone, so one value is enough there.
    const Case cases[] = {
        {1, {0.29f, 0.3f}, true, "gone"},
        {1, {0.3f, 0.29f}, false, "shown"},
        {2, {0.1f}, true, "gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw.front());
        run(c.mode, 0.9f, 0.9f);  // chain: the storage-room key opens the basement
        for (float r : c.draw) draws({r});
        trastero->CogerLlave();
        frames(1);
        EXPECT_EQ(drawsLeft(), 0u);
        EXPECT_EQ(lightTrastero->activeSelf(), !c.lightOut);
        // The two triggers trade places with the light: once it is out, the switch-on trigger is
        // active and the switch-off one is not.
        EXPECT_EQ(lightOn->activeSelf(), c.lightOut);
        EXPECT_EQ(lightOff->activeSelf(), !c.lightOut);
        EXPECT_EQ(lightClick->isPlaying(), c.lightOut);
        EXPECT_EQ(message("Trastero"), c.message);
        EXPECT_EQ(vars->llave_sotano, 1);
    }
}

TEST_F(KeyPickupTest, TheMainDoorKeyAlwaysNamesItselfEvenInDifficult) {
    // r2 < 0.5: the main-door key lies in the basement, the attic key opens the basement.
    run(2, 0.2f, 0.2f);
    // Nothing is queued here, because in this mode neither key draws for its message. The attic
    // key must lose its message, while the main-door key taken next keeps its own.
    desvan->CogerLlave();
    sotano->CogerLlave();
    frames(1);
    EXPECT_EQ(drawsLeft(), 0u);
    EXPECT_EQ(vars->llave_principal, 1);
    EXPECT_EQ(vars->llave_sotano, 1);
    EXPECT_EQ(message("Sotano"), "shown");
    EXPECT_EQ(message("Desvan"), "gone");
    // Each of these two keys also wakes the trigger object wired to its button.
    EXPECT_TRUE(triggerSotano->activeSelf());
    EXPECT_TRUE(triggerDesvan->activeSelf());
}

TEST_F(KeyPickupTest, InNormalEachOtherKeyNamesItselfBelowThreeTenths) {
    // r2 >= 0.5: the main-door key lies in the attic, the basement key opens the attic.
    run(1, 0.7f, 0.5f);
    // Each value is queued just before the pickup meant to use it: 0.29 lets the basement key's
    // message show and 0.3 removes the living-room key's message.
    draws({0.29f});
    sotano->CogerLlave();
    draws({0.3f});
    salon->CogerLlave();
    desvan->CogerLlave();  // the main-door key: no draw
    frames(1);
    // Would be above zero if one of the first two pickups had skipped its draw.
    EXPECT_EQ(drawsLeft(), 0u);
    EXPECT_EQ(message("Sotano"), "shown");
    EXPECT_EQ(message("Salon"), "gone");
    EXPECT_EQ(message("Desvan"), "shown");
    EXPECT_EQ(vars->llave_desvan, 1);
    EXPECT_EQ(vars->llave_trastero, 1);  // r1 >= 0.5: the salon key opens the storage room
    EXPECT_EQ(vars->llave_principal, 1);
    EXPECT_TRUE(engine.log().contains("Tienes la llave de la Puerta Principal"));
}

}  // namespace
}  // namespace nw

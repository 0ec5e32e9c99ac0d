// Survival doors: locked tries, opening a room and the Ana draw, the main door, the bedroom door.
#include <gtest/gtest.h>

#include "survival/SurvivalFixture.hpp"
#include "engine/Animator.hpp"
#include "survival/run/BotonPuertaDormitorioSurvival.hpp"
#include "survival/run/ButtonPuertaBanioS.hpp"
#include "survival/run/ButtonPuertaPrincipal.hpp"
#include "survival/run/ButtonPuertaSalonS.hpp"
#include "survival/run/ButtonPuertaSotanoS.hpp"
#include "survival/run/PuertaDormitorioSurvival.hpp"
#include "survival/run/TriggerPuertaPrincipalS.hpp"
#include "survival/run/TriggerPuertaSalonS.hpp"
#include "survival/run/VariablesPuertas.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

// Checks what pressing a door's button does to the Animator, the sounds, the prompt and the door
// flags, in a small scene built around one door. run() saves the mode, loads the shared objects,
// lets the test attach its own button and trigger through `dress`, then plays a frame. The test
// then walks the player to x = 5 or calls OpenDoor() directly, after setting keys on `vars` and
// queueing random values with draws(). run() fills the members, so it must come before any use of
// them, and calling it again in a loop replaces them.
class SurvivalDoorTest : public test::SurvivalFixture {
protected:
    Ref<VariablesSurvival> vars;
    Ref<VariablesPuertas> puertas;
    Ref<GameObject> door, button, message, sentada, levantada, cabeza, cuerpo;
    Ref<AudioSource> opening, locked;
    Ref<Text> caption;

    // A run in `mode` with a holder, the door flags, a player and one door with its prompt at x = 5.
    void run(int mode, const std::function<void(Scene&)>& dress) {
        // Written before load(), so the scene starts up with this mode already on disk.
        writeFile("/survival.txt", std::to_string(mode) + "#SAVE-VALUE#0");
        load([&](Scene& s) {
            vars = Ref<VariablesSurvival>(object(s, "VariablesSurvival").addComponent<VariablesSurvival>());
            vars->generadorEventos = Ref<GameObject>(object(s, "GeneradorEventos", false));
            puertas = Ref<VariablesPuertas>(object(s, "VariablesPuertas").addComponent<VariablesPuertas>());
            makePlayer(s);
            GameObject& d = object(s, "door");
            d.transform().setLocalPosition({5.0f, 1.0f, 3.0f});
            d.addComponent<BoxCollider>().size = {1.0f, 2.0f, 0.1f};
            d.addComponent<Animator>();
            door = Ref<GameObject>(d);
            button = Ref<GameObject>(object(s, "button", false));
            message = Ref<GameObject>(object(s, "text_puerta_cerrada", false));
            sentada = Ref<GameObject>(object(s, "anaSentada", false));
            levantada = Ref<GameObject>(object(s, "anaLevantada", false));
            cabeza = Ref<GameObject>(object(s, "osito_cabeza", false));
            cuerpo = Ref<GameObject>(object(s, "osito_cuerpo", false));
            opening = sound(s, "open");
            locked = sound(s, "locked");
            caption = label(s, "caption");
            // Runs last, because the callbacks use the button, the door and the Ana placeholders
            // set just above.
            dress(s);
        });
        frames(1);
    }
    template <class T>
    T& doorButton() {
        // Returned by reference so that each test can add the fields its own door needs. The
        // button and the caption must exist by then, so call this from inside `dress`.
        auto& b = button->addComponent<T>();
        b.button_text = caption;
        b.language = vars;
        b.door = door;
        return b;
    }
    template <class T>
    T& lockedButton() {
        auto& b = doorButton<T>();
        b.text_puerta_cerrada = message;
        b.abrir_puerta = opening;
        b.puerta_cerrada = locked;
        return b;
    }
    Animator& animator() { return *door->getComponent<Animator>(); }
    // Names the active placeholders in a fixed order, joined with +, so one comparison also
    // catches an object that should have stayed off. A reference whose object is gone is skipped.
    std::string shown() const {
        std::string out;
        for (auto* o : {&sentada, &levantada, &cabeza, &cuerpo})
            if (*o && (*o)->activeSelf()) out += (out.empty() ? "" : "+") + (*o)->name();
        return out.empty() ? "nothing" : out;
    }
};

TEST_F(SurvivalDoorTest, ALockedRoomRefusesUntilItsKeyThenOpensOnceAndDrawsAna) {
    Ref<ButtonPuertaSalonS> salon;
    run(2, [&](Scene& s) {
        auto& b = lockedButton<ButtonPuertaSalonS>();
        b.var_puertas = puertas;
        b.anaSentada = sentada;
        b.anaLevantada = levantada;
        b.osito_cabeza = cabeza;
        b.osito_cuerpo = cuerpo;
        salon = Ref<ButtonPuertaSalonS>(b);
        auto& p = volume<TriggerPuertaSalonS>(s, "TriggerPuertaSalonS", 5.0f);
        p.button = button;
        p.var_puertas = puertas;
    });
    stepTo(5.0f);
    ASSERT_TRUE(button->activeSelf());
    EXPECT_EQ(caption->text, "Open door");
    // No key has been set, so this try is refused: sound and message come on, the button goes away
    // and the Animator is left alone.
    salon->OpenDoor();
    EXPECT_TRUE(locked->isPlaying());
    EXPECT_TRUE(message->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(animator().getBool("open"));
    leave();
    stepTo(5.0f);
    EXPECT_TRUE(button->activeSelf());  // offered again on the next visit

    vars->llave_salon = 2;  // anything but 1 is still locked
    salon->OpenDoor();
    EXPECT_FALSE(animator().getBool("open"));
    stepTo(-50.0f);
    stepTo(5.0f);
    vars->llave_salon = 1;
    // Mode 2 takes a single draw, for the pose: 0.49 falls below one half, so anaSentada appears
    // alone. The value has to be queued before OpenDoor() uses it.
    draws({0.49f});
    salon->OpenDoor();
    EXPECT_TRUE(opening->isPlaying());
    EXPECT_TRUE(animator().getBool("open"));
    EXPECT_FALSE(animator().getBool("close"));
    EXPECT_EQ(puertas->salon_abierto, 1);
    EXPECT_EQ(shown(), "anaSentada");
    EXPECT_FALSE(button->activeSelf());
    leave();
    stepTo(5.0f);
    EXPECT_FALSE(button->activeSelf());  // the open room offers nothing more
}

TEST_F(SurvivalDoorTest, TheAnaDrawByDifficulty) {
    struct Case {
        int mode;
        std::vector<float> draw;
        const char* shown;
    };
    // The values sit on both sides of each limit. In mode 1 the first draw decides whether Ana
    // comes (0.59 yes, 0.6 no) and a second one picks her pose (0.49 seated, 0.5 standing). Mode 2
    // skips the first question, mode 0 draws nothing and shows just the bear parts, and mode 5
    // shows nothing at all.
    const Case cases[] = {
        {0, {}, "osito_cabeza+osito_cuerpo"},
        {1, {0.59f, 0.49f}, "anaSentada"},
        {1, {0.59f, 0.5f}, "anaLevantada+osito_cabeza+osito_cuerpo"},
        {1, {0.6f}, "osito_cabeza+osito_cuerpo"},
        {2, {0.49f}, "anaSentada"},
        {2, {0.5f}, "anaLevantada+osito_cabeza+osito_cuerpo"},
        {5, {}, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.draw.size());
        Ref<ButtonPuertaBanioS> banio;
        run(c.mode, [&](Scene&) {
            // Built with doorButton, not lockedButton: this door opens without a key, so
            // OpenDoor() goes straight to the draw.
            auto& b = doorButton<ButtonPuertaBanioS>();
            b.var_puertas = puertas;
            b.musicSource = opening;
            b.anaSentada = sentada;
            b.anaLevantada = levantada;
            b.osito_cabeza = cabeza;
            b.osito_cuerpo = cuerpo;
            banio = Ref<ButtonPuertaBanioS>(b);
        });
        // Ana's own components are not on these placeholders, so only the activations show.
        for (float r : c.draw) draws({r});
        banio->OpenDoor();
        // Nothing may be left over: with 0.59 mode 1 must go on to the second value, while with
        // 0.6 it stops after one.
        EXPECT_EQ(drawsLeft(), 0u);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(puertas->banio_abierto, 1);
        EXPECT_TRUE(opening->isPlaying());
    }
}

TEST_F(SurvivalDoorTest, TheBasementDoorOpensWithoutAnAna) {
    Ref<ButtonPuertaSotanoS> sotano;
    // Mode 2 is the telling one here, since a room door brings an Ana in that mode whichever way
    // its draw falls.
    run(2, [&](Scene&) {
        auto& b = lockedButton<ButtonPuertaSotanoS>();
        b.var_puertas = puertas;
        sotano = Ref<ButtonPuertaSotanoS>(b);
    });
    vars->llave_sotano = 1;
    sotano->OpenDoor();
    EXPECT_EQ(drawsLeft(), 0u);
    EXPECT_TRUE(animator().getBool("open"));
    EXPECT_EQ(puertas->sotano_abierto, 1);
    EXPECT_EQ(shown(), "nothing");
}

TEST_F(SurvivalDoorTest, TheMainDoorDecidesItsAnaOnTheFirstLockedTryOnly) {
    struct Case {
        int mode;
        std::vector<float> draw;
        bool ana;
    };
    // Mode 1 alone needs a draw, with the same 0.6 limit as the rooms; mode 0 never brings Ana at
    // this door and mode 2 does so without drawing.
    const Case cases[] = {{0, {}, false}, {1, {0.59f}, true}, {1, {0.6f}, false}, {2, {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Ref<ButtonPuertaPrincipal> principal;
        run(c.mode, [&](Scene& s) {
            auto& b = lockedButton<ButtonPuertaPrincipal>();
            b.anaLevantada = levantada;
            principal = Ref<ButtonPuertaPrincipal>(b);
            volume<TriggerPuertaPrincipalS>(s, "TriggerPuertaPrincipalS", 5.0f).button = button;
        });
        for (float r : c.draw) draws({r});
        stepTo(5.0f);
        principal->OpenDoor();
        EXPECT_TRUE(message->activeSelf());
        // Set in the cases without an Ana too: the flag says that the choice has been made, not
        // that she came.
        EXPECT_TRUE(principal->ana_aparecio);
        EXPECT_EQ(levantada->activeSelf(), c.ana);
        // Both are switched off by hand, so that the second try has to show the message again and
        // would be caught if it brought Ana back.
        levantada->setActive(false);
        message->setActive(false);
        leave();
        stepTo(5.0f);
        principal->OpenDoor();  // no draw, whatever the mode
        EXPECT_EQ(drawsLeft(), 0u);
        EXPECT_FALSE(levantada->activeSelf());
        EXPECT_TRUE(message->activeSelf());

        leave();
        stepTo(5.0f);
        vars->llave_principal = 1;
        principal->OpenDoor();
        // The removed collider and button are checked after a frame has passed.
        frames(1);
        EXPECT_TRUE(animator().getBool("open"));
        EXPECT_EQ(door->getComponent<BoxCollider>(), nullptr);  // the doorway is clear
        EXPECT_FALSE(button);
    }
}

TEST_F(SurvivalDoorTest, TheBedroomDoorWaitsForItsKeyEvenForAPlayerAlreadyThere) {
    Ref<BotonPuertaDormitorioSurvival> dormitorio;
    run(1, [&](Scene&) {
        auto& b = doorButton<BotonPuertaDormitorioSurvival>();
        b.musicSource = opening;
        dormitorio = Ref<BotonPuertaDormitorioSurvival>(b);
        // The prompt sits on the door itself.
        auto& box = door->addComponent<BoxCollider>();
        box.isTrigger = true;
        // Centred on the door at z = 3, a depth of 8 reaches from z = -1 to z = 7, far beyond the
        // thin solid collider that run() gave the door.
        box.size = {2.0f, 2.0f, 8.0f};
        auto& p = door->addComponent<PuertaDormitorioSurvival>();
        p.button = button;
        p.variables = vars;
    });
    stepTo(5.0f);
    runFor(0.5f);
    EXPECT_FALSE(button->activeSelf());
    // The key arrives while the player stands inside the volume, so a prompt that checked it just
    // on entry would stay hidden.
    vars->llave_dormitorio = 1;
    frames(3);
    EXPECT_TRUE(button->activeSelf());  // without leaving and coming back
    dormitorio->OpenDoor();
    frames(1);
    EXPECT_TRUE(opening->isPlaying());
    EXPECT_TRUE(animator().getBool("open"));
    // With the prompt component gone, walking in again can't bring the button back, even though
    // the key is still held.
    EXPECT_EQ(door->getComponent<PuertaDormitorioSurvival>(), nullptr);
    leave();
    stepTo(5.0f);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
}  // namespace nw

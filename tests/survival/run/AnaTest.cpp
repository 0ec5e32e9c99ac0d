// Ana seated and standing, and the fixed places where she may come.
#include <gtest/gtest.h>

#include "survival/SurvivalFixture.hpp"
#include "survival/run/AnaLevantada.hpp"
#include "survival/run/AnaSentada.hpp"
#include "survival/run/FallingTeddyTrigger.hpp"
#include "survival/run/TriggerAnaSalidaSotano.hpp"
#include "survival/run/TriggerAnaSalidaTrastero.hpp"
#include "survival/run/TriggerAnaSotano.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

// Builds a small scene for each case and checks how Ana appears, calls, kills or leaves, and how
// the triggers that bring her decide. Each test calls run with a difficulty mode and a callback
// that adds the object under test. It then activates Ana or walks the player to x = 5, lets
// simulated time pass and reads which objects are active. Random results are fixed by queueing
// draws before the step that uses them.
class AnaTest : public test::SurvivalFixture {
protected:
    Ref<VariablesSurvival> vars;
    Ref<GameObject> ana, cabeza, cuerpo, muerte;
    Ref<AudioSource> voice;

    // The mode is saved to disk before the load, because the run's variables take it from there
    // and not from the test. The shared objects are made before dress is called, so callbacks can
    // copy vars, muerte, cabeza and cuerpo into their components. The last frame lets start-up
    // finish before a test acts.
    void run(int mode, const std::function<void(Scene&)>& dress) {
        writeFile("/survival.txt", std::to_string(mode) + "#SAVE-VALUE#0");
        load([&](Scene& s) {
            vars = Ref<VariablesSurvival>(object(s, "VariablesSurvival").addComponent<VariablesSurvival>());
            vars->generadorEventos = Ref<GameObject>(object(s, "GeneradorEventos", false));
            makePlayer(s);
            cabeza = Ref<GameObject>(object(s, "cabeza_osito", false));
            cuerpo = Ref<GameObject>(object(s, "osito_cuerpo", false));
            muerte = Ref<GameObject>(object(s, "muerte", false));
            voice = sound(s, "ana", 3.0f);
            dress(s);
        });
        frames(1);
    }
    // Wires the members that AnaSentada and AnaLevantada have in common. She is created inactive,
    // so her countdown starts when a test activates her and not while the scene loads.
    template <class T>
    T& anaAt(Scene& s, float x) {
        T& a = volume<T>(s, "ana", x, false);
        a.variables = vars;
        a.muerte = muerte;
        a.sound_ana = voice;
        a.hasSound = true;
        ana = Ref<GameObject>(a.gameObject());
        return a;
    }
    void seated(Scene& s, float x = 5.0f) {
        auto& a = anaAt<AnaSentada>(s, x);
        a.cabeza_osito = cabeza;
        a.osito_cuerpo = cuerpo;
    }
    void standing(Scene& s, float x = 5.0f) {
        auto& a = anaAt<AnaLevantada>(s, x);
        a.cabeza_osito = cabeza;
        a.cuerpo_osito = cuerpo;
    }
};

TEST_F(AnaTest, SeatedAnaKillsWhenNotTouchedInTimeAndCallsTwoSecondsAfterShowingUp) {
    struct Case {
        int mode;
        float seconds;
    };
    // The checks fall just either side of the deadline. In mode 1 the waits add up to 1.95 + 0.1 +
    // 3.9 = 5.95 s with the player alive, then 6.05 s with death active; modes 2 and 0 are checked
    // at 4.45 s and 4.55 s.
    for (const Case c : {Case{1, 6.0f}, Case{2, 4.5f}, Case{0, 4.5f}}) {
        SCOPED_TRACE(c.mode);
        run(c.mode, [&](Scene& s) { seated(s); });
        ana->setActive(true);
        runFor(1.95f);
        EXPECT_FALSE(voice->isPlaying());
        runFor(0.1f);
        EXPECT_TRUE(voice->isPlaying());
        runFor(c.seconds - 2.1f);
        EXPECT_FALSE(muerte->activeSelf());
        runFor(0.1f);
        EXPECT_TRUE(muerte->activeSelf());
        EXPECT_TRUE(cuerpo->activeSelf());
        EXPECT_FALSE(cabeza->activeSelf());
        EXPECT_FALSE(ana->activeSelf());
    }
}

TEST_F(AnaTest, TouchingSeatedAnaInTimeLeavesTheTeddyBear) {
    run(2, [&](Scene& s) { seated(s); });
    ana->setActive(true);
    // 4 s is inside mode 2's limit of 4.5 s. The 2 s wait after the touch carries the clock past
    // that limit, to show that the touch cancelled the death.
    runFor(4.0f);
    stepTo(5.0f);
    EXPECT_FALSE(ana->activeSelf());
    EXPECT_TRUE(cabeza->activeSelf());
    EXPECT_TRUE(cuerpo->activeSelf());
    runFor(2.0f);
    EXPECT_FALSE(muerte->activeSelf());
}

TEST_F(AnaTest, StandingAnaKillsOnlyOnContact) {
    run(1, [&](Scene& s) { standing(s); });
    // The head starts inactive, so it is switched on first; otherwise the check that the kill
    // hides it would pass without any kill.
    cabeza->setActive(true);
    ana->setActive(true);
    runFor(1.0f);
    EXPECT_FALSE(muerte->activeSelf());
    stepTo(5.0f);
    EXPECT_TRUE(muerte->activeSelf());
    EXPECT_FALSE(cabeza->activeSelf());
    EXPECT_FALSE(ana->activeSelf());
}

TEST_F(AnaTest, StandingAnaVanishesAfterSixSecondsLeavingTheTeddyAndNeverStaysAgain) {
    run(2, [&](Scene& s) { standing(s); });
    ana->setActive(true);
    runFor(1.95f);
    EXPECT_FALSE(voice->isPlaying());
    runFor(0.1f);
    EXPECT_TRUE(voice->isPlaying());
    runFor(3.85f);
    EXPECT_TRUE(ana->activeSelf());
    runFor(0.1f);
    EXPECT_FALSE(ana->activeSelf());
    EXPECT_TRUE(cabeza->activeSelf());
    EXPECT_TRUE(cuerpo->activeSelf());
    EXPECT_FALSE(muerte->activeSelf());
    // The voice and the head are reset by hand so that the checks below can only see what her
    // second appearance does.
    voice->stop();
    cabeza->setActive(false);
    ana->setActive(true);  // an event brings her back: her countdown is long gone
    frames(1);
    EXPECT_FALSE(ana->activeSelf());
    EXPECT_TRUE(cabeza->activeSelf());
    EXPECT_FALSE(voice->isPlaying());
}

TEST_F(AnaTest, SeatedAnaBroughtBackAfterHerCountdownKillsInHerFirstFrame) {
    run(1, [&](Scene& s) { seated(s); });
    ana->setActive(true);
    runFor(6.1f);
    muerte->setActive(false);
    ana->setActive(true);
    frames(1);
    EXPECT_TRUE(muerte->activeSelf());
    EXPECT_FALSE(ana->activeSelf());
}

TEST_F(AnaTest, TheBasementDrawsOnceForThePlayerOnly) {
    Ref<GameObject> sentada, levantada;
    run(2, [&](Scene& s) {
        sentada = Ref<GameObject>(object(s, "anaSentada", false));
        levantada = Ref<GameObject>(object(s, "anaLevantada", false));
        auto& t = volume<TriggerAnaSotano>(s, "TriggerAnaSotano", 5.0f);
        t.variables = vars;
        t.anaSentada = sentada;
        t.anaLevantada = levantada;
        t.osito_cabeza = cabeza;
        t.osito_cuerpo = cuerpo;
        GameObject& other = object(s, "box");
        other.transform().setLocalPosition({5.0f, 0.0f, 0.0f});
        other.addComponent<CharacterController>();  // an untagged mover, inside from the start
    });
    // No draw is queued yet, so the box inside the volume must neither use the trigger up nor
    // cause a draw.
    frames(3);
    EXPECT_TRUE(engine.scene()->find("TriggerAnaSotano"));
    draws({0.5f});
    stepTo(5.0f);
    EXPECT_TRUE(levantada->activeSelf());
    EXPECT_TRUE(cabeza->activeSelf());
    EXPECT_FALSE(sentada->activeSelf());
    EXPECT_EQ(engine.scene()->find("TriggerAnaSotano"), nullptr);
}

TEST_F(AnaTest, TheBasementExitIsUsedUpByWhateverComesFirst) {
    struct Case {
        int mode;
        const char* tag;
        std::vector<float> draw;
        bool ana;
    };
    // Mode 2 brings Ana without a draw, mode 1 brings her for a draw below 0.6, and mode 0 brings
    // nobody. An untagged visitor gets no Ana even in mode 2, yet still removes the trigger.
    const Case cases[] = {
        {2, "Player", {}, true},  {1, "Player", {0.59f}, true}, {1, "Player", {0.6f}, false},
        {0, "Player", {}, false}, {2, "Untagged", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.tag);
        Ref<GameObject> levantada;
        run(c.mode, [&](Scene& s) {
            s.find("player")->setTag(c.tag);
            levantada = Ref<GameObject>(object(s, "anaLevantada", false));
            auto& t = volume<TriggerAnaSalidaSotano>(s, "TriggerAnaSalidaSotano", 5.0f);
            t.variables = vars;
            t.anaLevantada = levantada;
        });
        for (float r : c.draw) draws({r});
        stepTo(5.0f);
        EXPECT_EQ(drawsLeft(), 0u);
        EXPECT_EQ(levantada->activeSelf(), c.ana);
        EXPECT_EQ(engine.scene()->find("TriggerAnaSalidaSotano"), nullptr);
    }
}

TEST_F(AnaTest, TheStorageRoomExitWaitsForTheKeyToBeTaken) {
    Ref<GameObject> levantada, key;
    run(1, [&](Scene& s) {
        levantada = Ref<GameObject>(object(s, "anaLevantada", false));
        key = Ref<GameObject>(object(s, "llave_trastero"));
        auto& t = volume<TriggerAnaSalidaTrastero>(s, "TriggerAnaSalidaTrastero", 5.0f);
        t.language = vars;
        t.anaLevantada = levantada;
        t.llave_trastero = key;
    });
    // While the key exists, a visit must leave the trigger in place; with it destroyed, the next
    // visit uses the trigger up.
    stepTo(5.0f);
    leave();
    EXPECT_TRUE(engine.scene()->find("TriggerAnaSalidaTrastero"));
    engine.scene()->destroy(*key);
    frames(1);
    // 0.64 would fail the basement exit's limit of 0.6 in mode 1, so this exit must have a higher
    // one.
    draws({0.64f});
    stepTo(5.0f);
    EXPECT_TRUE(levantada->activeSelf());
    EXPECT_EQ(engine.scene()->find("TriggerAnaSalidaTrastero"), nullptr);
}

TEST_F(AnaTest, TheFallingTeddyIgnoresTheDifficulty) {
    // The limit is strict: 0.64 drops the teddy and 0.65 doesn't. Both runs use mode 0, in which
    // the basement exit brings nobody, and the trigger is given no reference to the run's
    // variables.
    for (float r : {0.64f, 0.65f}) {
        SCOPED_TRACE(r);
        Ref<GameObject> teddy, key;
        run(0, [&](Scene& s) {
            teddy = Ref<GameObject>(object(s, "teddy", false));
            key = Ref<GameObject>(object(s, "llave_sotano"));
            auto& t = volume<FallingTeddyTrigger>(s, "FallingTeddyTrigger", 5.0f);
            t.teddy = teddy;
            t.llave_sotano = key;
        });
        stepTo(5.0f);
        EXPECT_TRUE(engine.scene()->find("FallingTeddyTrigger"));
        leave();
        engine.scene()->destroy(*key);
        frames(1);
        draws({r});
        stepTo(5.0f);
        EXPECT_EQ(teddy->activeSelf(), r < 0.65f);
        EXPECT_EQ(engine.scene()->find("FallingTeddyTrigger"), nullptr);
    }
}

}  // namespace
}  // namespace nw

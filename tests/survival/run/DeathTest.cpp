// Death and continue: the death sequence's delays, the defeat screen's offer, the continue, and the
// end choice's buttons with their advertisements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/platform/FakePlatform.hpp"
#include "survival/SurvivalFixture.hpp"
#include "survival/run/ButtonExit.hpp"
#include "survival/run/ButtonNoDerrota.hpp"
#include "survival/run/ButtonPlayAgain.hpp"
#include "survival/run/ButtonYesDerrota.hpp"
#include "survival/run/EventHeadache.hpp"
#include "survival/run/ImprimirTextoDerrota.hpp"
#include "survival/run/MuerteActivador.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

// Plays the whole chain from a death to what the player does next, with fake advertisements, a
// fake network and a captured log. Activating muerte starts a random delay; when it ends,
// MuerteActivador takes the controls away, switches to the death camera and activates the defeat
// screen, which after 3 s shows either the offer to continue or the end choice. Yes gives the run
// back, No leads to the end choice, and that choice's buttons load another scene. Tests call run
// first, then usually dieAndShow, which keeps the queued draws in step with the deaths.
class DeathTest : public test::SurvivalFixture {
protected:
    test::FakeAdMediation ads;
    test::FakeNetworkReachability network;
    std::vector<std::string> logLines;

    Ref<VariablesSurvival> vars;
    Ref<MuerteActivador> death;
    Ref<ImprimirTextoDerrota> defeat;
    Ref<ButtonYesDerrota> yes;
    Ref<ButtonNoDerrota> no;
    Ref<ButtonPlayAgain> again;
    Ref<ButtonExit> exit;
    Ref<EventHeadache> headache;
    Ref<GameObject> muerte, generator, joystick, touchpad, camera, deathCamera, ana, hasMuerto, continuar;
    Ref<AudioSource> scream, click;

    // The sink keeps each log line for the tests that compare the text. The two scenes are
    // registered under the names that play again and exit load, so a test can tell from the
    // current scene's name that the change has happened.
    DeathTest() {
        engine.log().setSink([this](const std::string& line) { logLines.push_back(line); });
        engine.registerScene("Survival_1", [](Scene& s) { s.createObject("new run"); });
        engine.registerScene("Survival_Menu", [](Scene& s) { s.createObject("menu"); });
    }

    // Makes a button inactive, as the defeat screen or the test is to show it. vars and click must
    // be set before the call, because their references are copied here.
    template <class B>
    B& button(Scene& s, const std::string& name) {
        auto& b = object(s, name, false).addComponent<B>();
        b.variables = vars;
        b.button_text = label(s, name + "Text");
        b.sound_button = click;
        return b;
    }

    // A Difficult run in `language` with the death sequence, the defeat screen, its buttons and a
    // pending headache the death does not stop.
    void run(int language = 0) {
        writeFile("/save.txt", std::to_string(language) + "#SAVE-VALUE#0");
        writeFile("/survival.txt", "2#SAVE-VALUE#0");
        load([&](Scene& s) {
            generator = Ref<GameObject>(object(s, "GeneradorEventos", false));
            vars = Ref<VariablesSurvival>(object(s, "VariablesSurvival").addComponent<VariablesSurvival>());
            vars->generadorEventos = generator;
            joystick = Ref<GameObject>(object(s, "Joystick"));
            touchpad = Ref<GameObject>(object(s, "TouchField"));
            camera = Ref<GameObject>(object(s, "Main Camera"));
            deathCamera = Ref<GameObject>(object(s, "cameraMuerte", false));
            ana = Ref<GameObject>(object(s, "AnaMuerte", false));
            hasMuerto = Ref<GameObject>(object(s, "TextDerrota", false));
            continuar = Ref<GameObject>(object(s, "TextContinuar", false));
            scream = sound(s, "scream", 2.0f);
            click = sound(s, "click", 0.25f);

            // All four buttons are made before any is wired, since yes refers to no, and no refers
            // to yes, exit and again.
            yes = Ref<ButtonYesDerrota>(button<ButtonYesDerrota>(s, "ButtonYesDerrota"));
            no = Ref<ButtonNoDerrota>(button<ButtonNoDerrota>(s, "ButtonNoDerrota"));
            again = Ref<ButtonPlayAgain>(button<ButtonPlayAgain>(s, "ButtonPlayAgain"));
            exit = Ref<ButtonExit>(button<ButtonExit>(s, "ButtonExit"));
            yes->joystick = joystick;
            yes->touchpad = touchpad;
            yes->cameraMuerte = deathCamera;
            yes->camaraPlayer = camera;
            yes->text_hasMuerto = hasMuerto;
            yes->text_continuar = continuar;
            yes->button_no = Ref<GameObject>(no->gameObject());
            yes->cabezaAna = ana;
            yes->generadorEventos = generator;
            yes->ads = &ads;
            no->text_continuar = continuar;
            no->button_exit = Ref<GameObject>(exit->gameObject());
            no->button_playAgain = Ref<GameObject>(again->gameObject());
            no->button_yes = Ref<GameObject>(yes->gameObject());
            again->ads = &ads;
            exit->ads = &ads;

            // The defeat screen is made before the death sequence, which takes its object as
            // imprimirTexto. It decides between the offer and the end choice, so it gets both
            // pairs of buttons and the network.
            auto& d = object(s, "ImprimirTextoDerrota", false).addComponent<ImprimirTextoDerrota>();
            d.variables = vars;
            d.text_hasMuerto = hasMuerto;
            d.text_continuar = continuar;
            d.button_yes = Ref<GameObject>(yes->gameObject());
            d.button_no = Ref<GameObject>(no->gameObject());
            d.button_exit = Ref<GameObject>(exit->gameObject());
            d.button_playAgain = Ref<GameObject>(again->gameObject());
            d.network = &network;
            defeat = Ref<ImprimirTextoDerrota>(d);

            auto& m = object(s, "Muerte", false).addComponent<MuerteActivador>();
            m.cameraMuerte = deathCamera;
            m.cameraActual = camera;
            m.Ana = ana;
            m.joystick = joystick;
            m.touchpad = touchpad;
            m.imprimirTexto = Ref<GameObject>(d.gameObject());
            m.generadorEventos = generator;
            m.sound_muerte = scream;
            death = Ref<MuerteActivador>(m);
            muerte = Ref<GameObject>(m.gameObject());

            // The headache shares the muerte object, so its deadline starts the same sequence as a
            // death by Ana.
            headache = Ref<EventHeadache>(object(s, "EventHeadache", false).addComponent<EventHeadache>());
            headache->muerte = muerte;
            headache->variables = vars;
        });
        frames(1);
        generator->setActive(true);  // as the holder of a Difficult run does at start-up
    }
    bool logged(const std::string& line) const {
        for (const std::string& l : logLines)
            if (l == line) return true;
        return false;
    }
    // Kills the player, every delay 4 s (a draw of 0), and runs to the death shown.
    void dieAndShow() {
        // A death uses the delay drawn before it. For the first, that draw happens as muerte is
        // first activated; for later ones it was made when the previous death was shown. Queueing
        // a draw in the wrong place would leave one over or starve a later death.
        if (!death->awoken()) draws({0.0f});  // the first death draws its delay on creation
        muerte->setActive(true);
        draws({0.0f});  // the next death's delay, drawn as this one is shown
        // A draw of 0 gives 4 + 3 × 0 = 4 s, so this stops 0.05 s after the death is shown, with
        // the defeat screen's 3 s still almost whole.
        runFor(4.05f);
    }
    bool controlsBack() const {
        return joystick->activeSelf() && touchpad->activeSelf() && camera->activeSelf() &&
               !deathCamera->activeSelf() && !ana->activeSelf() && generator->activeSelf();
    }
};

TEST_F(DeathTest, TheDeathIsShownAfterARandomDelayOfFourToSevenSecondsDrawnAnewForEachDeath) {
    run();
    struct Step {
        float r;          // the draw this death's delay came from
        float seconds;    // 4 + 3r
        const char* log;  // the line its draw wrote
    };
    // Queued before the activation, since the first delay is drawn and logged at once, as the
    // check on the log right after it shows.
    draws({0.0f});
    muerte->setActive(true);
    EXPECT_TRUE(logged("Tiempo: 4.000000"));
    const Step steps[] = {
        {0.0f, 4.0f, "Tiempo: 4.000000"}, {1.0f, 7.0f, "Tiempo: 7.000000"}, {0.5f, 5.5f, "Tiempo: 5.500000"}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& st = steps[i];
        if (i > 0) muerte->setActive(true);
        EXPECT_TRUE(logged(st.log));
        // The player keeps control, and the run goes on, until the delay is over.
        runFor(st.seconds - 0.1f);
        EXPECT_TRUE(muerte->activeSelf());
        EXPECT_TRUE(joystick->activeSelf());
        EXPECT_TRUE(camera->activeSelf());
        EXPECT_FALSE(deathCamera->activeSelf());
        // Queued only now, 0.1 s before the delay ends, so that an earlier draw would find the
        // queue empty. For example, the first death is shown at 4 s and draws 1.0, which gives the
        // second its 7 s.
        draws({i + 1 < std::size(steps) ? steps[i + 1].r : 0.0f});
        runFor(0.2f);
        EXPECT_FALSE(muerte->activeSelf());
        EXPECT_TRUE(deathCamera->activeSelf());
        EXPECT_TRUE(ana->activeSelf());
        EXPECT_FALSE(camera->activeSelf());
        EXPECT_FALSE(joystick->activeSelf());
        EXPECT_FALSE(touchpad->activeSelf());
        EXPECT_FALSE(generator->activeSelf());
        EXPECT_TRUE(scream->isPlaying());
        EXPECT_TRUE(defeat->gameObject().activeSelf());
        EXPECT_EQ(drawsLeft(), 0u);
        // Back to playing for the next death.
        runFor(3.1f);
        // The 3.1 s let the defeat screen finish its 3 s and switch itself off. Nobody presses Yes
        // here, so the controls and camera are put back by hand for the checks of the next death.
        joystick->setActive(true);
        touchpad->setActive(true);
        camera->setActive(true);
        deathCamera->setActive(false);
    }
}

TEST_F(DeathTest, TheDefeatScreenOffersToContinueOncePerRunAndOnlyWithANetwork) {
    struct Case {
        bool online;
        int adShownBefore;
        bool offer;
    };
    for (const Case c : {Case{true, 0, true}, Case{false, 0, false}, Case{true, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.online) + " " + std::to_string(c.adShownBefore));
        run();
        network.reachable = c.online;
        vars->adShown = c.adShownBefore;
        dieAndShow();
        // With the 0.05 s left over from dieAndShow this is 2.95 s into the screen, and the next
        // wait makes it 3.15 s.
        runFor(2.9f);
        EXPECT_FALSE(hasMuerto->activeSelf());
        runFor(0.2f);
        EXPECT_TRUE(hasMuerto->activeSelf());
        EXPECT_FALSE(defeat->gameObject().activeSelf());
        // The timer is back at its full 3 s, ready for the next death.
        EXPECT_FLOAT_EQ(defeat->timeLeft, 3.0f);
        EXPECT_EQ(yes->gameObject().activeSelf(), c.offer);
        EXPECT_EQ(no->gameObject().activeSelf(), c.offer);
        EXPECT_EQ(continuar->activeSelf(), c.offer);
        EXPECT_EQ(again->gameObject().activeSelf(), !c.offer);
        EXPECT_EQ(exit->gameObject().activeSelf(), !c.offer);
        // The offer marks the run with 1. Offline the value stays 0, which is what lets a later
        // death offer.
        EXPECT_EQ(vars->adShown, c.online ? 1 : c.adShownBefore);
    }
}

TEST_F(DeathTest, ADeathWithoutANetworkKeepsTheOfferForALaterDeathWithOne) {
    run();
    network.reachable = false;
    dieAndShow();
    runFor(3.1f);
    EXPECT_EQ(vars->adShown, 0);
    EXPECT_TRUE(again->gameObject().activeSelf());
    network.reachable = true;
    dieAndShow();
    runFor(3.1f);
    EXPECT_TRUE(yes->gameObject().activeSelf());
    EXPECT_EQ(vars->adShown, 1);
}

TEST_F(DeathTest, YesGivesTheRunBackAtOnceWithoutWaitingForTheVideo) {
    run();
    network.reachable = true;
    dieAndShow();
    runFor(3.1f);
    frames(1);  // its start-up registers the video handler
    ASSERT_TRUE(ads.videoHandler);
    yes->ButtonYes();
    // The fake SDK never reports anything: the run is back before, and without, any video event.
    EXPECT_EQ(ads.calls.back(), "show rewarded video");
    EXPECT_TRUE(controlsBack());
    EXPECT_TRUE(click->isPlaying());
    EXPECT_FALSE(hasMuerto->activeSelf());
    EXPECT_FALSE(continuar->activeSelf());
    EXPECT_FALSE(no->gameObject().activeSelf());
    EXPECT_FALSE(yes->gameObject().activeSelf());
    EXPECT_EQ(vars->adShown, 1);
    // The next death goes straight to the end choice.
    dieAndShow();
    runFor(3.1f);
    EXPECT_FALSE(yes->gameObject().activeSelf());
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_TRUE(exit->gameObject().activeSelf());
}

TEST_F(DeathTest, TheVideoHandlerOnlyWritesTheEventToTheLog) {
    struct Case {
        int code;
        const char* extra;  // the line after the entry, if any
    };
    const Case cases[] = {{kAdClosed, "Rewarded video closed"},
                          {kAdFinished, "Rewarded video finished"},
                          {kAdClicked, "Rewarded video clicked"},
                          {kAdShown, "Rewarded video shown"},
                          {kAdShowingFailed, "Rewarded video failed to show: no fill"},
                          {kAdLoaded, nullptr},
                          {kAdPurchase, nullptr},
                          {kAdLoadingFailed, nullptr}};
    run();
    network.reachable = true;
    dieAndShow();
    runFor(3.1f);
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Emptied so that the comparison below sees this event's lines alone and would also catch
        // an extra one.
        logLines.clear();
        ads.videoHandler(c.code, "no fill");
        // The code and the SDK's message are one log entry with a line break inside, so want has
        // one element for it. Loaded, purchase and loading failed add no second entry; a failed
        // showing repeats the message in its own.
        std::vector<std::string> want = {"FakeAds ButtonYesDerrota.RewardedVideoEvent: event " +
                                         std::to_string(c.code) + "\nno fill"};
        if (c.extra) want.emplace_back(c.extra);
        EXPECT_EQ(logLines, want);
        // The events change nothing in the game: the offer stays up and the death camera stays on,
        // even for a finished video.
        EXPECT_TRUE(yes->gameObject().activeSelf());
        EXPECT_TRUE(deathCamera->activeSelf());
    }
}

TEST_F(DeathTest, NoLeavesTheEndChoiceAndNoLaterDeathOffersAgain) {
    run();
    network.reachable = true;
    dieAndShow();
    runFor(3.1f);
    no->ButtonNo();
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(hasMuerto->activeSelf());
    EXPECT_FALSE(continuar->activeSelf());
    EXPECT_FALSE(yes->gameObject().activeSelf());
    EXPECT_FALSE(no->gameObject().activeSelf());
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_TRUE(exit->gameObject().activeSelf());
    // Hidden by hand, so that seeing play again after the second death proves that the defeat
    // screen showed it.
    again->gameObject().setActive(false);
    exit->gameObject().setActive(false);
    dieAndShow();
    runFor(3.1f);
    EXPECT_FALSE(yes->gameObject().activeSelf());
    EXPECT_TRUE(again->gameObject().activeSelf());
}

TEST_F(DeathTest, APendingEventRunsOnThroughADeathByAnaAndKillsAgain) {
    run();
    network.reachable = true;
    headache->gameObject().setActive(true);  // 30 s to find the pill
    runFor(10.0f);
    dieAndShow();  // by Ana
    ASSERT_TRUE(deathCamera->activeSelf());
    EXPECT_FALSE(generator->activeSelf());
    runFor(3.1f);
    yes->ButtonYes();
    ASSERT_TRUE(controlsBack());
    EXPECT_TRUE(headache->gameObject().activeSelf());
    // Its countdown never stopped: 30 s after it came, the player dies again, with no offer this time.
    runFor(12.7f);
    // By now 10 + 4.05 + 3.1 + 12.7 = 29.85 s have passed since the headache came; the next 0.2 s
    // crosses its limit of 30 s.
    EXPECT_FALSE(muerte->activeSelf());
    runFor(0.2f);
    EXPECT_TRUE(muerte->activeSelf());
    EXPECT_FALSE(headache->gameObject().activeSelf());
    // This second death uses the delay of 4 s already drawn at the first one; the value queued
    // here is for the death after it.
    draws({0.0f});
    runFor(4.0f + 3.1f);
    EXPECT_TRUE(deathCamera->activeSelf());
    EXPECT_FALSE(yes->gameObject().activeSelf());
    EXPECT_TRUE(again->gameObject().activeSelf());
}

TEST_F(DeathTest, PlayAgainWaitsForItsClickThenAsksForAnInterstitialOnAZeroDraw) {
    struct Case {
        float r;  // range(0, 2) of r: 0 below one half, else 1
        bool interstitial;
    };
    for (const Case c : {Case{0.0f, true}, Case{0.49f, true}, Case{0.5f, false}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.r);
        run();
        ads.calls.clear();
        again->gameObject().setActive(true);
        again->PlayAgain();
        again->PlayAgain();  // a second tap starts nothing more
        EXPECT_TRUE(click->isPlaying());
        runFor(0.2f);
        EXPECT_TRUE(ads.calls.empty());
        EXPECT_EQ(engine.scene()->name(), "Test");
        // The draw is queued only after 0.2 s of the 0.25 s click, so that neither press finds one
        // waiting. The next 0.1 s ends the click, and the draw, any advertisement and the scene
        // change all fall within it.
        draws({c.r});
        runFor(0.1f);
        EXPECT_EQ(engine.scene()->name(), "Survival_1");
        EXPECT_EQ(ads.calls, c.interstitial ? std::vector<std::string>{"show interstitial"}
                                            : std::vector<std::string>{});
        EXPECT_EQ(drawsLeft(), 0u);
    }
}

TEST_F(DeathTest, ExitAsksForAnInterstitialAtThePressAndLeavesAfterTheClick) {
    run();
    ads.calls.clear();
    exit->gameObject().setActive(true);
    exit->ExitGame();
    exit->ExitGame();
    // Unlike play again, exit asks at the press and needs no draw. The second press adds no second
    // call.
    EXPECT_EQ(ads.calls, std::vector<std::string>{"show interstitial"});
    EXPECT_TRUE(click->isPlaying());
    runFor(0.2f);
    EXPECT_EQ(engine.scene()->name(), "Test");
    runFor(0.1f);
    EXPECT_EQ(engine.scene()->name(), "Survival_Menu");
}

TEST_F(DeathTest, TheButtonsSpeakThePlayersLanguage) {
    struct Case {
        int language;
        std::vector<std::string> captions;  // yes, no, play again, exit
    };
    // Language 5 has no captions, so the text set in the scene stays.
    const Case cases[] = {{0, {"YES", "NO", "PLAY AGAIN", "EXIT"}},
                          {1, {"SÍ", "NO", "JUGAR DE NUEVO", "SALIR"}},
                          {5, {"scene text", "scene text", "scene text", "scene text"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        run(c.language);
        std::vector<std::string> shown;
        for (RunEndButton* b : std::vector<RunEndButton*>{yes.get(), no.get(), again.get(), exit.get()}) {
            // The caption is read right after the activation with no frame between, so a button
            // must set it while it is being activated. The order of the list must match the order
            // of the captions.
            b->gameObject().setActive(true);
            shown.push_back(b->button_text->text);
            EXPECT_EQ(b->language, c.language);
        }
        EXPECT_EQ(shown, c.captions);
    }
}

}  // namespace
}  // namespace nw

// The run's random events: when they come, which one a draw gives, their deadlines, and the pill and
// telephone buttons that resolve them.
#include <gtest/gtest.h>

#include "survival/SurvivalFixture.hpp"
#include "survival/run/ButtonAnswerPhoneS.hpp"
#include "survival/run/ButtonTakePillS.hpp"
#include "survival/run/EventHeadache.hpp"
#include "survival/run/EventoLlamada.hpp"
#include "survival/run/GeneradorEventos.hpp"
#include "survival/run/TriggerPill.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

// Runs the cycle of random events with its parts wired together: the generator waits, draws an
// event, switches itself off and shows a prompt; then either a button resolves the event and wakes
// the generator, or the deadline kills the player and leaves it asleep. run builds the scene for a
// mode and a language, and firstEvent goes on to the first event. Tests queue the random draws
// before they are needed and call the button methods directly. The interval is 80 s in Difficult
// and 130 s in Normal, the deadline 30 s and 60 s.
class EventsTest : public test::SurvivalFixture {
protected:
    Ref<VariablesSurvival> vars;
    Ref<GeneradorEventos> generator;
    Ref<EventHeadache> headache;
    Ref<EventoLlamada> call;
    Ref<GameObject> pillPrompt, phonePrompt, muerte, anaPill, anaPhone;
    Ref<ButtonTakePillS> pill;
    Ref<ButtonAnswerPhoneS> answer;
    Ref<AudioSource> ringing, pickUp;

    // A run of `mode` with the whole event machinery; the holder wakes the generator at start-up.
    void run(int mode, int language = 0) {
        // Both files must be written before the load, since that is where the run gets its
        // language and mode.
        writeFile("/save.txt", std::to_string(language) + "#SAVE-VALUE#0");
        writeFile("/survival.txt", std::to_string(mode) + "#SAVE-VALUE#0");
        load([&](Scene& s) {
            GameObject& gen = object(s, "GeneradorEventos", false);
            vars = Ref<VariablesSurvival>(object(s, "VariablesSurvival").addComponent<VariablesSurvival>());
            vars->generadorEventos = Ref<GameObject>(gen);
            makePlayer(s);
            muerte = Ref<GameObject>(object(s, "Muerte", false));
            anaPill = Ref<GameObject>(object(s, "ana_pill", false));
            anaPhone = Ref<GameObject>(object(s, "ana_phone", false));
            ringing = sound(s, "ringing", 3.0f);
            // A ring lasts 3 s, so without the loop it would end by itself long before a deadline,
            // and the checks that it was stopped would prove nothing.
            ringing->loop = true;
            pickUp = sound(s, "pickup", 0.5f);

            headache = Ref<EventHeadache>(object(s, "EventHeadache", false).addComponent<EventHeadache>());
            headache->muerte = muerte;
            headache->variables = vars;
            call = Ref<EventoLlamada>(object(s, "EventoLlamada", false).addComponent<EventoLlamada>());
            call->muerte = muerte;
            call->variables = vars;
            call->sound_llamada = ringing;

            auto& pillButton = object(s, "ButtonTakePillS", false).addComponent<ButtonTakePillS>();
            pillButton.button_text = label(s, "pill_caption");
            pillButton.language = vars;
            pillButton.headache_obj = Ref<GameObject>(headache->gameObject());
            pillButton.headache_class = headache;
            pillButton.generador_eventos = Ref<GameObject>(gen);
            pillButton.anaLevantada = anaPill;
            pill = Ref<ButtonTakePillS>(pillButton);
            auto& prompt = volume<TriggerPill>(s, "TriggerPill", 5.0f, false);
            prompt.button_take_pill = Ref<GameObject>(pillButton.gameObject());
            pillPrompt = Ref<GameObject>(prompt.gameObject());
            // The button and the prompt refer to each other, so this half is set once the prompt
            // exists.
            pillButton.trigger = pillPrompt;

            auto& answerButton = object(s, "ButtonAnswerPhoneS", false).addComponent<ButtonAnswerPhoneS>();
            answerButton.button_text = label(s, "answer_caption");
            answerButton.language = vars;
            answerButton.llamada_obj = Ref<GameObject>(call->gameObject());
            answerButton.llamada_class = call;
            answerButton.generador_eventos = Ref<GameObject>(gen);
            answerButton.sound_llamada = ringing;
            answerButton.sound_llamada_fallida = pickUp;
            answerButton.anaLevantada = anaPhone;
            answer = Ref<ButtonAnswerPhoneS>(answerButton);
            // A plain object without a trigger component: no step of the player opens the answer
            // button here, and tests press it directly.
            phonePrompt = Ref<GameObject>(object(s, "TriggerTelefonoS", false));
            answerButton.trigger = phonePrompt;

            // The generator component is added last because it needs the events and prompts,
            // although its object is made first for vars and the buttons to refer to.
            auto& g = gen.addComponent<GeneradorEventos>();
            g.variables = vars;
            g.headache = Ref<GameObject>(headache->gameObject());
            g.telefono = Ref<GameObject>(call->gameObject());
            g.trigger_pill = pillPrompt;
            g.trigger_telefono = phonePrompt;
            g.sound_llamada = ringing;
            generator = Ref<GeneradorEventos>(g);
        });
        frames(1);
    }
    bool generatorOn() const { return generator->gameObject().activeSelf(); }
    bool headachePending() const { return headache->gameObject().activeSelf(); }
    bool callPending() const { return call->gameObject().activeSelf(); }
    // Runs the generator to its first event, which the draw `r` decides.
    void firstEvent(int mode, float r) {
        run(mode);
        // The draw must be queued before the interval ends, as the generator decides in that
        // moment. The event is then about 0.1 s old when this returns, which the deadline tests
        // count in.
        draws({r});
        runFor(mode == 1 ? 130.1f : 80.1f);
    }
};

TEST_F(EventsTest, TheFirstEventComesAfterAFullIntervalAndNeverInExplore) {
    struct Case {
        int mode;
        float seconds;
    };
    for (const Case c : {Case{2, 80.0f}, Case{1, 130.0f}}) {
        SCOPED_TRACE(c.mode);
        run(c.mode);
        draws({0.2f});
        runFor(c.seconds - 0.1f);
        EXPECT_TRUE(generatorOn());
        EXPECT_FALSE(headachePending());
        runFor(0.2f);
        EXPECT_FALSE(generatorOn());
        EXPECT_TRUE(headachePending());
        EXPECT_EQ(drawsLeft(), 0u);
    }
    // Mode 0 has no draws queued and waits 600 s, several times the longest interval of 130 s.
    run(0);
    runFor(600.0f);
    EXPECT_FALSE(generatorOn());
    EXPECT_FALSE(headachePending());
    EXPECT_FALSE(callPending());
}

TEST_F(EventsTest, ADrawBelowOneHalfIsAHeadacheAndOneHalfOrMoreThePhone) {
    struct Case {
        float r;
        bool headache;
    };
    for (const Case c : {Case{0.0f, true}, Case{0.4999f, true}, Case{0.5f, false}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.r);
        firstEvent(2, c.r);
        EXPECT_EQ(headachePending(), c.headache);
        EXPECT_EQ(pillPrompt->activeSelf(), c.headache);
        EXPECT_EQ(vars->headache, c.headache ? 1 : 0);
        EXPECT_EQ(callPending(), !c.headache);
        EXPECT_EQ(phonePrompt->activeSelf(), !c.headache);
        EXPECT_EQ(vars->llamada, c.headache ? 0 : 1);
        EXPECT_EQ(ringing->isPlaying(), !c.headache);
        EXPECT_FALSE(generatorOn());
        EXPECT_FLOAT_EQ(generator->time, 80.0f);  // re-armed for when it wakes
    }
}

TEST_F(EventsTest, AnEventLeftAloneKillsAtItsDeadlineAndLeavesItsPromptUp) {
    struct Case {
        int mode;
        float r;
        float deadline;
    };
    for (const Case c :
         {Case{2, 0.1f, 30.0f}, Case{1, 0.1f, 60.0f}, Case{2, 0.9f, 30.0f}, Case{1, 0.9f, 60.0f}}) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.r));
        firstEvent(c.mode, c.r);
        const bool isHeadache = c.r < 0.5f;
        // With the 0.1 s from firstEvent, a 30 s deadline is checked at 29.9 s and then at 30.1 s;
        // a 60 s one at 59.9 s and 60.1 s.
        runFor(c.deadline - 0.2f);
        EXPECT_FALSE(muerte->activeSelf());
        runFor(0.2f);
        EXPECT_TRUE(muerte->activeSelf());
        EXPECT_FALSE(headachePending());
        EXPECT_FALSE(callPending());
        EXPECT_EQ(vars->headache, 0);
        EXPECT_EQ(vars->llamada, 0);
        EXPECT_FALSE(ringing->isPlaying());
        EXPECT_FALSE(generatorOn());
        EXPECT_EQ((isHeadache ? pillPrompt : phonePrompt)->activeSelf(), true);
        // Each event re-arms its own time as it ends, so that it starts with a full deadline when
        // it comes again.
        EXPECT_FLOAT_EQ(isHeadache ? headache->time : call->time, c.deadline);
    }
}

TEST_F(EventsTest, ResolvingAnEventBringsAnaAlwaysInDifficultAndBelowPointSixInNormal) {
    struct Case {
        int mode;
        bool drawn;  // Normal draws; Difficult does not need to
        float r;
        bool ana;
    };
    // In Difficult nothing is queued, because she comes without a draw. In Normal the limit is
    // strict: 0.5999 brings her and 0.6 doesn't.
    const Case cases[] = {{2, false, 0.0f, true},
                          {1, true, 0.0f, true},
                          {1, true, 0.5999f, true},
                          {1, true, 0.6f, false},
                          {1, true, 1.0f, false}};
    for (bool byPhone : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(byPhone) + " " + std::to_string(c.mode) + " " + std::to_string(c.r));
            firstEvent(c.mode, byPhone ? 0.7f : 0.3f);
            // After 10 s the pending event's time has run down, so finding the full 30 or 60 below
            // shows that the answer re-armed it.
            runFor(10.0f);
            if (c.drawn) draws({c.r});
            if (byPhone) {
                answer->AnswerPhone();
            } else {
                pill->TakePill();
            }
            EXPECT_EQ(drawsLeft(), 0u);
            EXPECT_EQ((byPhone ? anaPhone : anaPill)->activeSelf(), c.ana);
            EXPECT_TRUE(generatorOn());
            EXPECT_FALSE(headachePending());
            EXPECT_FALSE(callPending());
            EXPECT_EQ(vars->headache, 0);
            EXPECT_EQ(vars->llamada, 0);
            EXPECT_FALSE(pillPrompt->activeSelf());
            EXPECT_FALSE(phonePrompt->activeSelf());
            EXPECT_FALSE(ringing->isPlaying());
            EXPECT_EQ(pickUp->isPlaying(), byPhone);
            EXPECT_FLOAT_EQ(byPhone ? call->time : headache->time, c.mode == 1 ? 60.0f : 30.0f);
        }
    }
}

TEST_F(EventsTest, TheNextEventComesAFullIntervalAfterTheAnswer) {
    firstEvent(1, 0.9f);
    runFor(20.0f);
    draws({0.9f});  // no Ana
    answer->AnswerPhone();
    // The 0.9 was used by the answer, being at or above 0.6. This second value waits 130 s for the
    // generator, where 0.1 gives a headache.
    draws({0.1f});
    // The interval counts from the answer, not from the previous event, which came 20 s earlier:
    // 129.9 s show nothing and 130.1 s show the headache.
    runFor(129.9f);
    EXPECT_TRUE(generatorOn());
    EXPECT_FALSE(headachePending());
    runFor(0.2f);
    EXPECT_TRUE(headachePending());
    // The headache's deadline is a full one: the call's answer re-armed only the call.
    runFor(59.8f);
    EXPECT_FALSE(muerte->activeSelf());
    runFor(0.2f);
    EXPECT_TRUE(muerte->activeSelf());
}

TEST_F(EventsTest, AButtonPressedAfterTheDeadlineOnlyPutsThePromptAway) {
    for (bool byPhone : {false, true}) {
        SCOPED_TRACE(byPhone);
        firstEvent(2, byPhone ? 0.7f : 0.3f);
        // The event ends at 30 s and this is about 30.2 s, so death has begun before the button is
        // pressed.
        runFor(30.1f);
        ASSERT_TRUE(muerte->activeSelf());
        if (byPhone) {
            answer->gameObject().setActive(true);
            answer->AnswerPhone();
        } else {
            pill->gameObject().setActive(true);
            pill->TakePill();
        }
        // With the event no longer pending, a press makes no draw, brings no Ana and leaves the
        // generator asleep; only the prompt and the button go, and the phone still plays its
        // pick-up sound.
        EXPECT_EQ(drawsLeft(), 0u);
        EXPECT_FALSE(generatorOn());
        EXPECT_FALSE((byPhone ? anaPhone : anaPill)->activeSelf());
        EXPECT_FALSE(pillPrompt->activeSelf());
        EXPECT_FALSE(phonePrompt->activeSelf());
        EXPECT_FALSE((byPhone ? answer->gameObject() : pill->gameObject()).activeSelf());
        EXPECT_EQ(pickUp->isPlaying(), byPhone);
    }
}

TEST_F(EventsTest, ThePillPromptShowsItsButtonOnlyWhileThePlayerIsThere) {
    firstEvent(2, 0.3f);
    EXPECT_FALSE(pill->gameObject().activeSelf());
    // The prompt is a volume at x = 5 that was inactive until the headache came. Entering it shows
    // the button and going out hides it, so the pill can't be taken from elsewhere.
    stepTo(5.0f);
    EXPECT_TRUE(pill->gameObject().activeSelf());
    leave();
    EXPECT_FALSE(pill->gameObject().activeSelf());
}

TEST_F(EventsTest, TheButtonsSpeakThePlayersLanguage) {
    struct Case {
        int language;
        const char* pill;
        const char* answer;
    };
    for (const Case c : {Case{0, "Take pill", "Answer"}, Case{1, "Tomar pastilla", "Contestar"},
                         Case{7, "scene text", "scene text"}}) {
        SCOPED_TRACE(c.language);
        // Mode 0 keeps random events out of the way. The captions are read right after activation,
        // with no frame between, and language 7 has none, so the scene's text stays.
        run(0, c.language);
        pill->gameObject().setActive(true);
        answer->gameObject().setActive(true);
        EXPECT_EQ(pill->button_text->text, c.pill);
        EXPECT_EQ(answer->button_text->text, c.answer);
    }
}

}  // namespace
}  // namespace nw

// The victory: the run clock, the end trigger and the times it shows and stores.
#include <gtest/gtest.h>

#include "survival/SurvivalFixture.hpp"
#include "survival/run/AnaSentada.hpp"
#include "survival/run/TimerText.hpp"
#include "survival/run/TriggerEnd.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

// Stands for the death sequence: every hook it gets is a log line.
class DeathProbe final : public Component {
public:
    // Both hooks share the word "probe", so a test can wait for the update line first and later
    // search for either.
    void awake() override { engine().log().write("probe: awake"); }
    void update() override { engine().log().write("probe: update"); }
};

// Each test calls run(), lets the clock advance or sets it, then puts the player at x = 20. There
// TriggerEnd switches on the loader, whose TimerText reads the clock, fills the two labels and
// updates the record file. The tests read the outcome from the objects, the file and the log.
class VictoryTest : public test::SurvivalFixture {
protected:
    Ref<VariablesSurvival> vars;
    Ref<Timer> clock;
    Ref<TriggerEnd> end;
    // Kept as Ref because the victory destroys some of these and merely hides others: a destroyed
    // one tests false, a hidden one can still be asked for activeSelf().
    Ref<GameObject> backdrop, joystick, touchpad, generator, loader, timeLabel, bestLabel, title, exit, again,
        headache, llamada, holder, muerte, ana;
    Ref<AudioSource> steps;

    // A run in `mode`: its clock, the end trigger at x = 20 with the whole victory screen, an event of
    // each kind, and the death sequence under its holder.
    void run(int mode, const std::string& language = "0") {
        // The language is the first field of this file and the mode the first field of the next;
        // both must be on disk before load().
        writeFile("/save.txt", language + "#SAVE-VALUE#0");
        writeFile("/survival.txt", std::to_string(mode) + "#SAVE-VALUE#0");
        load([&](Scene& s) {
            vars = Ref<VariablesSurvival>(object(s, "VariablesSurvival").addComponent<VariablesSurvival>());
            generator = Ref<GameObject>(object(s, "GeneradorEventos", false));
            vars->generadorEventos = generator;
            clock = Ref<Timer>(object(s, "Timer").addComponent<Timer>());
            makePlayer(s);
            backdrop = Ref<GameObject>(object(s, "end_screen", false));
            joystick = Ref<GameObject>(object(s, "joystick"));
            touchpad = Ref<GameObject>(object(s, "touchpad"));
            steps = sound(s, "footsteps", 1.0f);
            title = Ref<GameObject>(object(s, "text_victoria", false));
            exit = Ref<GameObject>(object(s, "button_exit", false));
            again = Ref<GameObject>(object(s, "button_playAgain", false));
            headache = Ref<GameObject>(object(s, "headache", false));
            llamada = Ref<GameObject>(object(s, "llamada", false));
            const Ref<Text> time = label(s, "text_timer", "");
            // The starting text is a marker: a label that still reads "scene best" was never
            // written to.
            const Ref<Text> best = label(s, "text_best_timer", "scene best");
            timeLabel = Ref<GameObject>(time->gameObject());
            bestLabel = Ref<GameObject>(best->gameObject());
            timeLabel->setActive(false);
            bestLabel->setActive(false);
            // Starts inactive, so the times are worked out when the trigger switches it on and not
            // at the start of the run.
            loader = Ref<GameObject>(object(s, "timer_loader", false));
            auto& display = loader->addComponent<TimerText>();
            display.obj_timer = clock;
            display.gameTimerText = time;
            display.BestTimerText = best;
            display.variables = vars;
            holder = Ref<GameObject>(object(s, "holder"));
            // A child of the holder, so switching the holder off silences the death sequence even
            // if something later activates this object itself.
            muerte = Ref<GameObject>(object(s, "muerte", false, holder.get()));
            muerte->addComponent<DeathProbe>();

            auto& e = volume<TriggerEnd>(s, "TriggerEnd", 20.0f);
            e.end_screen = backdrop;
            e.joystick = joystick;
            e.touchscreen = touchpad;
            e.generador_eventos = generator;
            e.timer_loader = loader;
            e.text_timer = timeLabel;
            e.text_best_timer = bestLabel;
            e.text_victoria = title;
            e.button_exit = exit;
            e.button_playAgain = again;
            e.headache = headache;
            e.llamada = llamada;
            e.sound_walking = steps;
            e.death_holder = holder;
            end = Ref<TriggerEnd>(e);

            auto& a = volume<AnaSentada>(s, "ana", 40.0f, false);
            a.variables = vars;
            a.muerte = muerte;
            a.cabeza_osito = Ref<GameObject>(object(s, "cabeza_osito", false));
            a.osito_cuerpo = Ref<GameObject>(object(s, "osito_cuerpo", false));
            ana = Ref<GameObject>(a.gameObject());
        });
        // This frame counts on the clock, so a test starts at 1/60 s and not at zero.
        frames(1);
    }
    static std::string text(const Ref<GameObject>& o) { return o->getComponent<Text>()->text; }
    std::size_t errorLines() {
        std::size_t n = 0;
        // rfind with position 0 matches only at the start of the line, and the true or false
        // result adds 1 or 0.
        for (const std::string& l : engine.log().lines()) n += l.rfind("Error in ", 0) == 0;
        return n;
    }
};

TEST_F(VictoryTest, TheClockCountsEveryFrameFromTheStartOfTheRun) {
    run(0);
    // 333 frames of 0.25 s make 83.25 s, and a quarter has an exact binary form, so no rounding
    // builds up.
    frames(333, 0.25f);                                         // quarters add up exactly
    EXPECT_FLOAT_EQ(clock->GetTimer(), 83.25f + 1.0f / 60.0f);  // the run's first frame counted too
}

TEST_F(VictoryTest, ThePlayerOutsideBringsUpTheScreenStoresTheTimeAndEndsTheRunsControls) {
    run(1);
    headache->setActive(true);  // a pending event
    steps->play();
    runFor(82.0f);
    // Another collider is not the player.
    GameObject& crate = engine.scene()->createObject("crate");
    // It gets the same kind of collider as a character and stands inside the trigger, so what must
    // rule it out is that it isn't the player.
    crate.addComponent<CharacterController>();
    crate.transform().setPosition({20.0f, 0.0f, 0.0f});
    frames(3);
    EXPECT_FALSE(backdrop->activeSelf());
    ASSERT_TRUE(end);

    stepTo(20.0f);
    EXPECT_FALSE(steps->isPlaying());
    for (const auto* shown : {&backdrop, &title, &exit, &again, &loader, &timeLabel, &bestLabel})
        EXPECT_TRUE((*shown)->activeSelf()) << (*shown)->name();
    for (const auto* hidden : {&headache, &llamada, &holder})
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
    // These are destroyed, unlike the hidden ones above. The trigger goes as well, so it can't
    // fire twice.
    for (const auto* gone : {&joystick, &touchpad, &generator}) EXPECT_FALSE(*gone);
    EXPECT_FALSE(end);
    EXPECT_EQ(text(timeLabel), "Time played: 01:22");
    EXPECT_EQ(text(bestLabel), "Best time: 01:22");
    // Mode 1 stores in the second field. The prefix ends at the first digit of the 82-odd seconds,
    // because the exact decimals depend on the summed frames and the walk.
    EXPECT_EQ(file("/timerecords.txt").substr(0, 14), "0#SAVE-VALUE#8");
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(VictoryTest, NoDeathActsAfterTheVictory) {
    // A death under way when the player gets out, and Ana's countdown running out later.
    run(2);
    muerte->setActive(true);
    ana->setActive(true);
    frames(2);
    // Proves that the probe was running before the victory; without this, its later silence would
    // mean nothing.
    ASSERT_TRUE(engine.log().contains("probe: update"));
    stepTo(20.0f);
    // Marks the end of the log at the victory, so the earlier probe lines are left out of the
    // search below.
    const std::size_t lines = engine.log().lines().size();
    runFor(70.0f);
    EXPECT_TRUE(muerte->activeSelf());  // Ana did switch it on
    EXPECT_FALSE(muerte->activeInHierarchy());
    for (std::size_t i = lines; i < engine.log().lines().size(); ++i)
        EXPECT_EQ(engine.log().lines()[i].find("probe"), std::string::npos) << engine.log().lines()[i];
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_TRUE(title->activeSelf());
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(VictoryTest, TheTimesFollowTheLanguageAndTheStoredRecord) {
    struct Case {
        const char* what;
        int mode;
        const char* language;
        const char* before;  // nullptr: no file yet
        const char* after;
        const char* played;
        const char* best;
    };
    // The mode picks the field: 0 the first, 1 the second, 2 the third. Fields of other modes are
    // kept as they are, even the unreadable x. Labels drop the fraction, so 65.25 s shows as 01:05
    // and 59.99 s as 00:59, not 01:00.
    const Case cases[] = {
        {"first Normal win", 1, "0", nullptr, "0#SAVE-VALUE#65.25#SAVE-VALUE#0", "Time played: 01:05",
         "Best time: 01:05"},
        {"slower than the record", 0, "0", "59.99#SAVE-VALUE#1#SAVE-VALUE#2",
         "59.99#SAVE-VALUE#1#SAVE-VALUE#2", "Time played: 01:05", "Best time: 00:59"},
        {"faster than the record, in Spanish", 0, "1", "83.4#SAVE-VALUE#1#SAVE-VALUE#2",
         "65.25#SAVE-VALUE#1#SAVE-VALUE#2", "Tiempo jugado: 01:05", "Mejor tiempo: 01:05"},
        {"a stored 0 gives way", 2, "1", "10#SAVE-VALUE#x#SAVE-VALUE#0", "10#SAVE-VALUE#x#SAVE-VALUE#65.25",
         "Tiempo jugado: 01:05", "Mejor tiempo: 01:05"},
        {"a language that is neither keeps the labels, not the record", 1, "7", nullptr,
         "0#SAVE-VALUE#65.25#SAVE-VALUE#0", "", "scene best"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one data folder, so the record left by the previous case has to go
        // first.
        std::filesystem::remove(dataDir / "timerecords.txt");
        if (c.before) writeFile("/timerecords.txt", c.before);
        run(c.mode, c.language);
        // 65.25 has an exact binary form, so the stored text can be compared whole.
        clock->gameTimer = 65.25f;  // the trigger fires before the clock's next frame
        stepTo(20.0f);
        EXPECT_EQ(file("/timerecords.txt"), c.after);
        EXPECT_EQ(text(timeLabel), c.played);
        EXPECT_EQ(text(bestLabel), c.best);
    }
}

TEST_F(VictoryTest, AnEqualTimeKeepsTheRecord) {
    run(1);
    runFor(10.0f);
    const std::string stored = "1#SAVE-VALUE#" + SaveFile::formatDecimal(clock->gameTimer) + "#SAVE-VALUE#3";
    writeFile("/timerecords.txt", stored);
    // The display takes the clock as it stands when the trigger fires: put the same value there.
    player->transform().setPosition({20.0f, 0.0f, 0.0f});
    const float at = clock->gameTimer;
    // Formatting can round the value, so the clock takes the same trip through text as the stored
    // record and both hold the identical number. No frame runs between writing the file and this
    // line, which is why the player is placed directly instead of walked.
    clock->gameTimer = SaveFile::parseDecimal(SaveFile::formatDecimal(at));
    frames(1);
    ASSERT_TRUE(backdrop->activeSelf());
    EXPECT_EQ(file("/timerecords.txt"), stored);
}

TEST_F(VictoryTest, AnUnreadableRecordIsOneLogLineAndLeavesTheFileAndTheBestLabel) {
    // Two ways to fail in mode 1: a second field that is not a number, and a file with no second
    // field.
    for (const char* before : {"1#SAVE-VALUE#fast#SAVE-VALUE#3", "1"}) {
        SCOPED_TRACE(before);
        writeFile("/timerecords.txt", before);
        run(1);
        // Counted after run(), so the single extra line must come from the victory.
        const std::size_t errors = errorLines();
        runFor(30.0f);
        stepTo(20.0f);
        EXPECT_EQ(errorLines(), errors + 1);
        EXPECT_EQ(file("/timerecords.txt"), before);
        EXPECT_EQ(text(timeLabel), "Time played: 00:30");
        EXPECT_EQ(text(bestLabel), "scene best");
        EXPECT_TRUE(backdrop->activeSelf());
        EXPECT_FALSE(joystick);  // the rest of the victory went on
    }
}

}  // namespace
}  // namespace nw

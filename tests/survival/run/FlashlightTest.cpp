// The flashlight: where it lies, taking it, the zone switches and the dark basement stairs.
#include <gtest/gtest.h>

#include "survival/SurvivalFixture.hpp"
#include "survival/run/ButtonLinternaS.hpp"
#include "survival/run/GeneradorLinterna.hpp"
#include "survival/run/TriggerLinternaOffS.hpp"
#include "survival/run/TriggerLinternaOnS.hpp"
#include "survival/run/TriggerLinternaS.hpp"
#include "survival/run/TriggerSotanoLinterna.hpp"
#include "survival/run/VariablesSurvival.hpp"

namespace nw {
namespace {

// Builds small scenes with the flashlight's buttons, zones and barrier, walks the player in and
// out of them and checks which objects are active, destroyed or audible afterwards. The fixture
// supplies the engine, the queued random draws and the player's movement, while the shared
// variables holder carries the taken flag that the zone tests set by hand. The tests build their
// objects inside a load callback, run one frame so that start-up finishes, and then act. A zone
// reacts to an entry, so a test has to leave or move to another zone before it can trigger the
// same one again.
class FlashlightTest : public test::SurvivalFixture {
protected:
    Ref<VariablesSurvival> vars;

    // Call this first in a load callback: later lines copy vars into the components they wire, and
    // would copy an empty reference otherwise.
    void holder(Scene& s) {
        vars = Ref<VariablesSurvival>(object(s, "VariablesSurvival").addComponent<VariablesSurvival>());
        vars->generadorEventos = Ref<GameObject>(object(s, "GeneradorEventos", false));
    }
};

TEST_F(FlashlightTest, ThePlaceIsDrawnFortyThirtyThirtyAndTheOtherPlacesAreCleared) {
    struct Case {
        float r;
        const char* place;
        const char* line;
    };
    // Each boundary is tried from both sides: 0.3999 still gives the bathroom and 0.4 already the
    // storage room, 0.6999 still the storage room and 0.7 already the kitchen. The ends 0 and 1
    // are covered too. The log line carries the draw itself, so two cases with the same place
    // still expect different lines.
    const Case cases[] = {
        {0.0f, "banio", "La linterna esta en el banio. Prob: 0"},
        {0.3999f, "banio", "La linterna esta en el banio. Prob: 0.3999"},
        {0.4f, "trastero", "La linterna esta en el trastero. Prob: 0.4"},
        {0.6999f, "trastero", "La linterna esta en el trastero. Prob: 0.6999"},
        {0.7f, "cocina", "La linterna esta en la cocina. Prob: 0.7"},
        {1.0f, "cocina", "La linterna esta en la cocina. Prob: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // Queued before the load so that the value is there whenever start-up asks for it.
        draws({c.r});
        load([&](Scene& s) {
            auto& g = object(s, "GeneradorLinterna").addComponent<GeneradorLinterna>();
            // All six objects start inactive, so an active model at the end can be credited to the
            // generator.
            g.button_take_linterna_banio = Ref<GameObject>(object(s, "button_take_linterna_banio", false));
            g.button_take_linterna_trastero =
                Ref<GameObject>(object(s, "button_take_linterna_trastero", false));
            g.button_take_linterna_cocina = Ref<GameObject>(object(s, "button_take_linterna_cocina", false));
            g.linterna_banio = Ref<GameObject>(object(s, "linterna_banio", false));
            g.linterna_trastero = Ref<GameObject>(object(s, "linterna_trastero", false));
            g.linterna_cocina = Ref<GameObject>(object(s, "linterna_cocina", false));
        });
        frames(1);
        // Fetched anew for each case, because every load brings its own scene.
        Scene& s = *engine.scene();
        EXPECT_EQ(engine.log().lines().back(), c.line);
        EXPECT_EQ(s.find("GeneradorLinterna"), nullptr);
        // A std::string rather than a char pointer, so that the comparison below is by content and
        // the names can be joined with +.
        for (std::string place : {"banio", "trastero", "cocina"}) {
            const bool chosen = place == c.place;
            GameObject* model = s.find("linterna_" + place);
            GameObject* button = s.find("button_take_linterna_" + place);
            // ASSERT rather than EXPECT, since the chosen pointers are dereferenced below. The
            // chosen button is inactive yet must still be found, so a null here means destroyed,
            // not hidden.
            ASSERT_EQ(model != nullptr, chosen) << place;
            ASSERT_EQ(button != nullptr, chosen) << place;
            if (chosen) {
                EXPECT_TRUE(model->activeSelf());
                EXPECT_FALSE(button->activeSelf());  // until its prompt shows it
            }
        }
    }
}

TEST_F(FlashlightTest, ThePromptShowsTheButtonUntilTheFlashlightIsTakenThenStaysQuiet) {
    // Declared outside the callback and captured by reference, so the test can still reach the
    // objects once the scene is loaded.
    Ref<ButtonLinternaS> take;
    Ref<GameObject> model, button;
    Ref<Text> caption;
    Ref<AudioSource> pickup;
    load([&](Scene& s) {
        holder(s);
        makePlayer(s);
        model = Ref<GameObject>(object(s, "linterna"));
        button = Ref<GameObject>(object(s, "button_take_linterna", false));
        caption = label(s, "caption");
        pickup = sound(s, "pickup");
        // The component sits on the button that taking the flashlight destroys, so take must not
        // be used after that frame.
        take = Ref<ButtonLinternaS>(button->addComponent<ButtonLinternaS>());
        take->button_text = caption;
        take->language = vars;
        take->linterna = model;
        take->musicSource = pickup;
        volume<TriggerLinternaS>(s, "TriggerLinternaS", 5.0f).button = button;
    });
    frames(1);
    stepTo(5.0f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(caption->text, "Take");
    leave();
    EXPECT_FALSE(button->activeSelf());
    stepTo(5.0f);
    take->TakeLinterna();
    // The removals show once the frame has run, so the references are checked after it.
    frames(1);
    EXPECT_TRUE(pickup->isPlaying());
    EXPECT_EQ(vars->linterna, 1);
    EXPECT_FALSE(model);
    EXPECT_FALSE(button);
    // The zone still points at the destroyed button, so a new entry is compared by log length to
    // show that it passes silently.
    const std::size_t lines = engine.log().lines().size();
    leave();
    stepTo(5.0f);
    EXPECT_EQ(engine.log().lines().size(), lines);  // no failure logged for the missing button
}

TEST_F(FlashlightTest, ZoneSwitchesActOnlyOnceTakenAndOnlyWhenTheyChangeSomething) {
    Ref<GameObject> lamp;
    Ref<AudioSource> clickOn, clickOff;
    load([&](Scene& s) {
        holder(s);
        makePlayer(s);
        // The lamp hangs under the player, so makePlayer has to come first for the lookup to find
        // it.
        lamp = Ref<GameObject>(object(s, "linternaJugador", false, s.find("player")));
        clickOn = sound(s, "on");
        clickOff = sound(s, "off");
        auto& on = volume<TriggerLinternaOnS>(s, "On", 5.0f);
        on.variables = vars;
        on.linternaJugador = lamp;
        on.musicSource = clickOn;
        auto& off = volume<TriggerLinternaOffS>(s, "Off", 10.0f);
        off.variables = vars;
        off.linternaJugador = lamp;
        off.musicSource = clickOff;
    });
    frames(1);
    stepTo(5.0f);
    EXPECT_FALSE(lamp->activeSelf());  // not taken yet
    EXPECT_FALSE(clickOn->isPlaying());
    vars->linterna = 1;
    // Moving to the other zone also leaves the first one, which makes the next step to 5 a fresh
    // entry with the flag now set.
    stepTo(10.0f);
    EXPECT_FALSE(clickOff->isPlaying());  // already off
    stepTo(5.0f);
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_TRUE(clickOn->isPlaying());
    // Lets the first click run out; a sound still playing would hide whether the second entry
    // played it again.
    runFor(1.0f);
    leave();
    stepTo(5.0f);
    EXPECT_FALSE(clickOn->isPlaying());  // already on
    stepTo(10.0f);
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_TRUE(clickOff->isPlaying());
}

TEST_F(FlashlightTest, TheDarkStairsSayWhyOnEachEntryAndOpenForGoodWithTheFlashlight) {
    Ref<GameObject> message, barrier;
    load([&](Scene& s) {
        holder(s);
        makePlayer(s);
        message = Ref<GameObject>(object(s, "text_linterna", false));
        barrier = Ref<GameObject>(object(s, "bloqueo"));
        auto& t = volume<TriggerSotanoLinterna>(s, "TriggerSotanoLinterna", 5.0f);
        t.variables = vars;
        t.text_linterna = message;
        t.bloqueo = barrier;
    });
    frames(1);
    stepTo(5.0f);
    EXPECT_TRUE(message->activeSelf());
    // Hidden by hand so that seeing it active again proves the second entry showed it.
    message->setActive(false);  // the message ran its course
    leave();
    stepTo(5.0f);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_TRUE(barrier);
    message->setActive(false);
    vars->linterna = 1;
    // The flag changed while the player stood in the zone, so a new entry is needed for it to
    // count.
    leave();
    stepTo(5.0f);
    EXPECT_FALSE(barrier);
    EXPECT_FALSE(message->activeSelf());
    // With the barrier gone, a further entry must add nothing to the log, and the trigger itself
    // must still be in the scene.
    const std::size_t lines = engine.log().lines().size();
    leave();
    stepTo(5.0f);
    EXPECT_EQ(engine.log().lines().size(), lines);
    EXPECT_TRUE(engine.scene()->find("TriggerSotanoLinterna"));
}

}  // namespace
}  // namespace nw

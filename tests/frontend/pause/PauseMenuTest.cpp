// What pauses and what resumes: the keys, losing focus, the settings screen over the pause screen,
// and leaving for the mode's menu.
#include <gtest/gtest.h>

#include "content/PauseKit.hpp"
#include "frontend/pause/PauseMenu.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Drives the pause menu with input events and checks the engine's paused flag together with which
// screens are active. SetUp registers the destination scene, loads the menu and runs one frame;
// after that, event pushes a single input and runs the frame that handles it, and tap builds a
// full key press from two such events. The language source answers 1, so Spanish text is expected.
class FixedLanguage final : public Component, public LanguageSource {
public:
    std::int32_t languageCode() const override { return 1; }
};

class PauseMenuTest : public test::EngineFixture {
protected:
    Ref<PauseMenu> menu;
    void SetUp() override {
        engine.registerScene("Survival_Menu", [](Scene& s) { s.createObject("menu"); });
        load([&](Scene& s) {
            Ref<FixedLanguage> language(s.createObject("language").addComponent<FixedLanguage>());
            kit::pauseMenu(s, language, "Survival_Menu");
            menu = s.findComponent<PauseMenu>();
        });
        frames(1);
    }
    void event(InputEvent::Kind kind, const std::string& key = "") {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        engine.input().push(e);
        frames(1);
    }
    void tap(const std::string& key) {
        event(InputEvent::Kind::KeyDown, key);
        event(InputEvent::Kind::KeyUp, key);
    }
    bool shown(const char* name) { return engine.scene()->findActive(name) != nullptr; }
};

TEST_F(PauseMenuTest, EachWayInPausesAndEachWayOutResumes) {
    struct Case {
        const char* in;
        const char* out;
    };
    // All cases share one scene, so each must end resumed for the next to start from a running
    // game. The empty string stands for losing focus, which has no key.
    for (const Case c : {Case{"escape", "escape"}, Case{"pad_start", "pad_b"}, Case{"ac back", "pad_start"},
                         Case{"", "escape"}}) {
        SCOPED_TRACE(c.in);
        if (*c.in)
            tap(c.in);
        else
            event(InputEvent::Kind::FocusLost);  // another window took the keyboard
        EXPECT_TRUE(engine.paused());
        EXPECT_TRUE(shown("PauseScreen"));
        EXPECT_FALSE(shown("ButtonPause"));
        EXPECT_EQ(engine.scene()->find("ButtonResume_text")->getComponent<Text>()->text, "CONTINUAR");
        tap(c.out);
        EXPECT_FALSE(engine.paused());
        EXPECT_FALSE(shown("PauseScreen"));
        EXPECT_TRUE(shown("ButtonPause"));
    }
}

TEST_F(PauseMenuTest, EscapeOnTheSettingsScreenGoesBackToThePauseScreenOnly) {
    menu->Pause();
    menu->OpenSettings();
    // Pause and OpenSettings are called directly, so this frame lets the screens settle before the
    // key arrives.
    frames(1);
    EXPECT_TRUE(shown("SettingsScreen"));
    tap("escape");
    // One escape closes one layer: the settings go, while the pause screen and the paused state
    // remain.
    EXPECT_FALSE(shown("SettingsScreen"));
    EXPECT_TRUE(shown("PauseScreen"));
    EXPECT_TRUE(engine.paused());
}

TEST_F(PauseMenuTest, LeaveReachesTheModesMenuRunning) {
    menu->Pause();
    menu->Leave();
    // The new scene is checked only after a frame has run.
    frames(1);
    EXPECT_EQ(engine.scene()->name(), "Survival_Menu");
    EXPECT_FALSE(engine.paused());
}

}  // namespace
}  // namespace nw

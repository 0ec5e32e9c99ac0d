// The action buttons' one place and the keys that press them.
#include <gtest/gtest.h>

#include "content/UiKit.hpp"
#include "control/ActionButtons.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Checks where shown action buttons are placed and which keys click them. SetUp builds a canvas
// with three hidden buttons, each raising its own counter when clicked, and registers two as
// actions and one as a closer. A test shows some of them, lets a frame pass so the layout can
// settle, then reads positions or sends keys through key() and compares the counters.
class ActionButtonsTest : public test::EngineFixture {
protected:
    Ref<ActionButtons> keys;
    Ref<Button> door, pill, close;
    int doors = 0, pills = 0, closes = 0;

    void SetUp() override {
        load([&](Scene& s) {
            GameObject& canvas = ui::canvas(s);
            keys = canvas.addComponent<ActionButtons>();
            const auto make = [&](const char* name, glm::vec2 at, int& count) {
                Button& b = ui::button(s, canvas, name, at, {320, 92}, nullptr);
                // The capture refers to the fixture's own counter, not to the lambda's parameter
                // as such, so it stays valid after make returns.
                b.onClick = [&count] { ++count; };
                // The buttons start hidden, so each test decides which ones take part.
                b.gameObject().setActive(false);
                return Ref<Button>(b);
            };
            door = make("door", {640, 150}, doors);
            pill = make("pill", {640, 250}, pills);
            close = make("close", {1100, 80}, closes);
            // The order matters: door comes before pill, so door gets the lower place when both
            // are shown.
            keys->actions = {door, pill};
            keys->closers = {close};
        });
        frames(1);
    }
    // Press and release each get their own frame, so a call is one complete press and the next
    // call with the same key counts as a new one.
    void key(const std::string& name) {
        InputEvent e;
        e.kind = InputEvent::Kind::KeyDown;
        e.key = name;
        engine.input().push(e);
        frames(1);
        e.kind = InputEvent::Kind::KeyUp;
        engine.input().push(e);
        frames(1);
    }
    glm::vec2 at(const Ref<Button>& b) { return b->gameObject().getComponent<RectTransform>()->anchoredPosition; }
};

TEST_F(ActionButtonsTest, ShownButtonsTakeTheOnePlaceAndStackUpwards) {
    pill->gameObject().setActive(true);
    frames(1);
    EXPECT_EQ(at(pill), keys->place);  // alone, the second registered still sits at the place
    door->gameObject().setActive(true);
    frames(1);
    EXPECT_EQ(at(door), keys->place);
    // The door has taken the place, so the pill moves up by one spacing.
    EXPECT_EQ(at(pill), keys->place + glm::vec2(0, keys->spacing));
}

TEST_F(ActionButtonsTest, TheInteractKeysPressTheLowestShownAndBClosesOnly) {
    struct Case {
        const char* key;
        int doors, pills, closes;
    };
    door->gameObject().setActive(true);
    pill->gameObject().setActive(true);
    close->gameObject().setActive(true);
    frames(1);
    // The counts run on from case to case: the first three keys bring doors to 3, pad_b adds only
    // a close, and space adds nothing. The pill stays at 0 throughout because the door is below
    // it.
    for (const Case c : {Case{"e", 1, 0, 0}, Case{"return", 2, 0, 0}, Case{"pad_a", 3, 0, 0}, Case{"pad_b", 3, 0, 1},
                         Case{"space", 3, 0, 1}}) {
        SCOPED_TRACE(c.key);
        key(c.key);
        EXPECT_EQ(doors, c.doors);
        EXPECT_EQ(pills, c.pills);
        EXPECT_EQ(closes, c.closes);
    }
    // With the door hidden the pill is the lowest shown, so "e" now reaches it. The closer is
    // hidden too, so pad_b must leave closes at the 1 it had from the cases above.
    door->gameObject().setActive(false);
    close->gameObject().setActive(false);
    key("e");  // the next one shown; nothing to close
    key("pad_b");
    EXPECT_EQ(pills, 1);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace nw

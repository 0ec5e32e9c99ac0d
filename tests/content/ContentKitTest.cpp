// The content kit as the scene builders use it: a captioned button's press reaches the method it is
// bound to, only once the button is shown; presses chain in order and carry their argument; a press
// that outlives its component fails loudly; both kinds of volume cover the same box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentKit.hpp"
#include "engine/Physics.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

// Stands in for a game component a button drives.
class Pressed final : public Component {
public:
    Ref<Text> button_text;
    // Points at the test's own log and starts null. The methods below use it unchecked, so a test
    // has to set it before anything is pressed.
    std::vector<std::string>* calls = nullptr;
    void Press() { calls->push_back("press"); }
    void Pick(int choice) { calls->push_back("pick " + std::to_string(choice)); }
    void Follow() { calls->push_back("follow"); }
};

// GoogleTest makes a new fixture for each test, so the log starts empty and holds only that test's
// presses, in the order they happened.
class ContentKitTest : public test::EngineFixture {
protected:
    std::vector<std::string> calls;

    // Presses and releases one pointer at the object's position. Each event gets a frame of its
    // own, so the engine handles the press before the release is queued, and both carry the same
    // pointer id so that they belong to one tap.
    void tap(const GameObject& o) {
        const glm::vec2 at = o.getComponent<RectTransform>()->position();
        for (InputEvent::Kind kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            InputEvent e;
            e.kind = kind;
            e.pointerId = 1;
            e.position = at;
            engine.input().push(e);
            frames(1);
        }
    }
};

TEST_F(ContentKitTest, ACaptionedButtonPressesItsComponentOnlyOnceShown) {
    Ref<Pressed> pressed;
    Ref<Text> caption;
    // The builder's references end with the lambda, so what the test checks later is kept in Ref
    // handles declared outside it.
    Scene& s = load([&](Scene& scene) {
        GameObject& canvas = ui::canvas(scene);
        kit::CaptionedButton b = kit::captionedButton(scene, canvas, "Action", {640, 150}, {380, 90},
                                                      {0.1f, 0.1f, 0.1f, 0.8f}, {"Action_text", "Go", 34});
        Pressed& p = kit::press(b.button, &Pressed::Press);
        p.calls = &calls;
        p.button_text = b.caption;
        // Hidden while the scene is being built, so the first tap below finds the button inactive
        // and must leave the log empty.
        b.object().setActive(false);
        pressed = p;
        caption = b.caption;
    });
    GameObject& button = *s.find("Action");
    // kit::press adds the component to the button's own object, and the Ref taken in the builder
    // must name that same component.
    ASSERT_EQ(button.getComponent<Pressed>(), pressed.get());
    ASSERT_EQ(caption->gameObject().name(), "Action_text");
    EXPECT_EQ(caption->gameObject().parent(), &button);
    EXPECT_EQ(caption->text, "Go");

    tap(button);
    EXPECT_TRUE(calls.empty()) << "a hidden button took the press";
    button.setActive(true);
    tap(button);
    EXPECT_EQ(calls, std::vector<std::string>{"press"});
}

// One component serves both buttons, so the single log shows the order across them. The buttons
// are 100 units wide and 300 apart, so each tap can reach only one. The first must give "pick 1"
// and then "follow", since alsoOnPress adds to the bound press and does not replace it.
TEST_F(ContentKitTest, PressesCarryTheirArgumentAndChainInOrder) {
    Scene& s = load([&](Scene& scene) {
        GameObject& canvas = ui::canvas(scene);
        Pressed& p = scene.createObject("Component").addComponent<Pressed>();
        p.calls = &calls;
        Button& one = ui::button(scene, canvas, "One", {300, 300}, {100, 100}, nullptr);
        kit::bindPress(one, p, &Pressed::Pick, 1);
        kit::alsoOnPress(one, p, &Pressed::Follow);
        Button& two = ui::button(scene, canvas, "Two", {600, 300}, {100, 100}, nullptr);
        kit::bindPress(two, p, &Pressed::Pick, 2);
    });
    tap(*s.find("One"));
    tap(*s.find("Two"));
    EXPECT_EQ(calls, (std::vector<std::string>{"pick 1", "follow", "pick 2"}));
}

TEST_F(ContentKitTest, APressWhoseComponentWentFailsLoudly) {
    Ref<Button> button;
    Scene& s = load([&](Scene& scene) {
        GameObject& canvas = ui::canvas(scene);
        Button& b = ui::button(scene, canvas, "B", {300, 300}, {100, 100}, nullptr);
        kit::press(b, &Pressed::Press).calls = &calls;
        button = b;
    });
    // Only the component goes; the button and its handler stay. The frame that follows lets the
    // removal take effect before the press.
    s.destroy(*button->gameObject().getComponent<Pressed>());
    frames(1);
    // The handler is called directly rather than through a tap, so the exception arrives right
    // where it is expected. The log must stay empty as well: nothing may run before the throw.
    EXPECT_THROW(button->onClick(), NullReference);
    EXPECT_TRUE(calls.empty());
}

// With feet at (2, 3, -1) and size (1.2, 2, 0.8), the box must run from y 3 to 5, start at x 2 -
// 0.6 = 1.4 and end at z -1 + 0.4 = -0.6, for both origins.
TEST_F(ContentKitTest, AVolumeStandsOnItsFeetWhicheverItsOrigin) {
    const glm::vec3 feet{2.0f, 3.0f, -1.0f}, size{1.2f, 2.0f, 0.8f};
    for (kit::VolumeOrigin origin : {kit::VolumeOrigin::Middle, kit::VolumeOrigin::Feet}) {
        SCOPED_TRACE(origin == kit::VolumeOrigin::Middle ? "middle" : "feet");
        Scene& s = load([&](Scene& scene) { kit::volume(scene, "V", feet, size, origin); },
                        origin == kit::VolumeOrigin::Middle ? "Middle" : "Feet");
        const auto* box = s.find("V")->getComponent<BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isTrigger);
        const Aabb b = box->bounds();
        EXPECT_NEAR(b.min.y, feet.y, 1e-5f);
        EXPECT_NEAR(b.max.y, feet.y + size.y, 1e-5f);
        EXPECT_NEAR(b.min.x, feet.x - size.x * 0.5f, 1e-5f);
        EXPECT_NEAR(b.max.z, feet.z + size.z * 0.5f, 1e-5f);
    }
}

TEST_F(ContentKitTest, ALayoutKeepsItsPlaceOnTheReferenceScreenAndStaysWholeInsideTheSafeAreaOfOthers) {
    struct Case {
        int width, height;
        SafeAreaInsets safe;
        glm::vec2 labelCentre;   // in screen pixels
        glm::vec2 cornerCentre;  // of the element pinned to the bottom-left corner
    };
    // A label 100 units right of the middle, and a 240-unit element 200 units from the bottom-left
    // corner. The scale is the largest at which 1280 x 720 fits the safe area.
    for (const Case c :
         {Case{1280, 720, {}, {740, 360}, {200, 200}}, Case{720, 1280, {}, {416.25f, 640}, {112.5f, 112.5f}},
          Case{2400, 1080, {}, {1350, 540}, {300, 300}},
          Case{2400, 1080, {120, 0, 0, 0}, {1410, 540}, {420, 300}},
          Case{1080, 2400, {0, 0, 90, 60}, {624.375f, 1185}, {168.75f, 228.75f}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " inset left " +
                     std::to_string(c.safe.left));
        engine.screen() = {c.width, c.height, c.safe};
        Ref<GameObject> label, backdrop, corner;
        load(
            [&](Scene& scene) {
                GameObject& canvas = ui::canvas(scene);
                backdrop = ui::fullScreen(scene, canvas, "Backdrop");
                label = ui::label(scene, canvas, "L", {740, 360}, {200, 50}, "").gameObject();
                corner = ui::element(scene, canvas, "Corner", {200, 200}, {240, 240});
                // From here the element's offset counts from the safe area's bottom-left corner,
                // while the label's counts from its middle.
                ui::pin(*corner, {0.0f, 0.0f});
            },
            "Layout" + std::to_string(c.width) + "_" + std::to_string(c.safe.left));
        // A screen rect starts at its lowest x and y, so half the size is added to reach the
        // centre.
        const auto centreOf = [](const Ref<GameObject>& o) {
            const Rect r = o->getComponent<RectTransform>()->screenRect();
            return glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        };
        EXPECT_NEAR(centreOf(label).x, c.labelCentre.x, 0.5f);
        EXPECT_NEAR(centreOf(label).y, c.labelCentre.y, 0.5f);
        EXPECT_NEAR(centreOf(corner).x, c.cornerCentre.x, 0.5f);
        EXPECT_NEAR(centreOf(corner).y, c.cornerCentre.y, 0.5f);
        // The backdrop ignores the insets: it starts at 0, 0 and fills the whole screen even where
        // the label and corner element are moved in.
        const Rect full = backdrop->getComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(full.x, 0.0f, 0.5f);
        EXPECT_NEAR(full.y, 0.0f, 0.5f);
        EXPECT_NEAR(full.width, static_cast<float>(c.width), 0.5f);
        EXPECT_NEAR(full.height, static_cast<float>(c.height), 0.5f);
    }
}

// The scale expected is the smaller of width / kMiddleColumnWidth and height / 720. At 1024 x 768
// the height decides: 768 / 720 makes the 700-unit column about 747 pixels wide, where fitting all
// 1280 units across would leave it 560.
TEST_F(ContentKitTest, AScreenKeptToTheMiddleIsDrawnAsLargeAsItsColumnAllowsAcrossAndItsHeightAllows) {
    struct Case {
        int width, height;
        float pixelsPerUnit;
    };
    // Sideways the height decides, as for any canvas; upright the column's width does.
    for (const Case c : {Case{1280, 720, 1.0f}, Case{2400, 1080, 1.5f}, Case{1024, 768, 768.0f / 720.0f},
                         Case{720, 1280, 720.0f / ui::kMiddleColumnWidth},
                         Case{1080, 2400, 1080.0f / ui::kMiddleColumnWidth}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine.screen() = {c.width, c.height};
        Ref<GameObject> column;
        load(
            [&](Scene& scene) {
                GameObject& canvas = ui::canvas(scene);
                ui::keepToTheMiddle(canvas);
                column = ui::element(scene, canvas, "Column", {640, 360}, {700, 600});
            },
            "Middle" + std::to_string(c.width));
        const Rect r = column->getComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(r.width, 700.0f * c.pixelsPerUnit, 0.5f);
        EXPECT_NEAR(r.x + r.width * 0.5f, c.width * 0.5f, 0.5f);
        // When the width decides, this holds only while kMiddleColumnWidth is at least the
        // column's 700 units.
        EXPECT_LE(r.width, static_cast<float>(c.width));
    }
}

}  // namespace
}  // namespace nw

// The page's safe-area insets (CSS pixels) in the drawing buffer's pixels, and what the engine's
// screens do with them: a notch at the left keeps a centred menu clear of it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Ui.hpp"
#include "platform/BrowserSafeArea.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

TEST(BrowserSafeAreaTest, CssInsetsScaleToTheDrawingBuffer) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        SafeAreaInsets css;
        float cssW, cssH;
        int bufW, bufH;
        SafeAreaInsets want;
    };
    const Case cases[] = {
        {"device-pixel ratio 1", {44, 0, 0, 21}, 915, 412, 915, 412, {44, 0, 0, 21}},
        {"device-pixel ratio 2", {44, 10, 5, 21}, 915, 412, 1830, 824, {88, 20, 10, 42}},
        {"fractional ratio", {40, 0, 0, 0}, 400, 800, 1050, 2100, {105, 0, 0, 0}},
        {"each axis on its own", {10, 10, 10, 10}, 400, 200, 1000, 300, {25, 25, 15, 15}},
        {"no insets", {0, 0, 0, 0}, 915, 412, 1830, 824, {0, 0, 0, 0}},
        {"negative or not a number reads as none", {-5, nan, 8, -1}, 100, 100, 200, 200, {0, 0, 16, 0}},
        {"canvas not laid out yet", {44, 0, 0, 0}, 0, 0, 1830, 824, {0, 0, 0, 0}},
        {"css size not a number", {44, 0, 0, 0}, nan, 412, 1830, 824, {0, 0, 0, 0}},
        {"no drawing buffer", {44, 0, 0, 0}, 915, 412, 0, 0, {0, 0, 0, 0}},
        {"insets wider than the canvas keep a pixel",
         {300, 300, 0, 0},
         400,
         100,
         400,
         100,
         {199.5f, 199.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        const SafeAreaInsets got = BrowserSafeArea::toBuffer(c.css, c.cssW, c.cssH, c.bufW, c.bufH);
        EXPECT_FLOAT_EQ(got.left, c.want.left) << c.what;
        EXPECT_FLOAT_EQ(got.right, c.want.right) << c.what;
        EXPECT_FLOAT_EQ(got.top, c.want.top) << c.what;
        EXPECT_FLOAT_EQ(got.bottom, c.want.bottom) << c.what;
    }
}

TEST(BrowserSafeAreaTest, OutsideTheBrowserThereAreNoInsets) {
    const SafeAreaInsets got = BrowserSafeArea::read(1280, 720);
    EXPECT_EQ(got.left + got.right + got.top + got.bottom, 0.0f);
}

class BrowserSafeAreaScreenTest : public test::EngineFixture {};

// A phone held sideways at ratio 2 with a notch on the left: a centred button stays right of the
// notch, centred in what is left, and a full-screen background still covers the notch.
TEST_F(BrowserSafeAreaScreenTest, AMenuButtonKeepsClearOfTheNotch) {
    const SafeAreaInsets safe = BrowserSafeArea::toBuffer({48, 0, 0, 0}, 915, 412, 1830, 824);
    engine.screen() = Screen(1830, 824, safe);
    Scene& s = load([](Scene& scene) {
        GameObject& canvas = scene.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();
        GameObject& button = scene.createObject("button", &canvas);
        button.addComponent<RectTransform>().sizeDelta = {400, 90};
        GameObject& back = scene.createObject("background", &canvas);
        auto& rt = back.addComponent<RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        rt.sizeDelta = {0, 0};
    });
    const Rect button = s.find("button")->getComponent<RectTransform>()->screenRect();
    EXPECT_GE(button.x, 96.0f);
    EXPECT_LE(button.x + button.width, 1830.0f);
    EXPECT_NEAR(button.x + button.width / 2, 96.0f + (1830.0f - 96.0f) / 2, 0.5f);
    const Rect back = s.find("background")->getComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(back.x, 0.0f, 0.5f);
    EXPECT_NEAR(back.width, 1830.0f, 0.5f);
}

}  // namespace
}  // namespace nw

// Every scene of the game laid out on the shapes phones and monitors have, held sideways and upright,
// with and without a notch: what is drawn stays on the screen and inside its safe area, what covers
// the screen on the 1280 x 720 layout covers every screen, a menu's buttons stay in the middle, and
// buttons apart on the layout stay apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/Scenes.hpp"
#include "interaction/MenuFocus.hpp"
#include "support/EngineFixture.hpp"

namespace nw {
namespace {

using LayoutTest = test::EngineFixture;

struct Shape {
    const char* name;
    Screen screen;
};

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = {
        {"16:9", {1280, 720}},
        {"20:9", {2400, 1080}},
        {"4:3", {1024, 768}},
        {"9:16", {720, 1280}},
        {"9:20", {1080, 2400}},
        {"20:9 with a notch on the left and a gesture bar", {2400, 1080, {110, 0, 0, 40}}},
        {"9:20 with a notch on top and a gesture bar", {1080, 2400, {0, 0, 120, 60}}},
    };
    return all;
}

constexpr float kSlackPixels = 1.0f;

std::string path(const GameObject& o) {
    return o.parent() ? path(*o.parent()) + "/" + o.name() : o.name();
}

bool drawn(const GameObject& o) {
    return !o.getComponent<Canvas>() && o.getComponent<RectTransform>() &&
           (o.getComponent<Image>() || o.getComponent<Text>());
}

bool within(float lo, float length, float boundLo, float boundLength) {
    return lo >= boundLo - kSlackPixels && lo + length <= boundLo + boundLength + kSlackPixels;
}

// The safe area in pixels.
Rect safeRect(const Screen& s) {
    return {s.safeArea.left, s.safeArea.bottom, s.width - s.safeArea.left - s.safeArea.right,
            s.height - s.safeArea.bottom - s.safeArea.top};
}

// Elements drawn over the whole screen on the layout's own shape: backgrounds, overlays, black screens.
std::set<const GameObject*> fullScreenOnTheLayout(Engine& engine) {
    engine.screen() = {1280, 720};
    std::set<const GameObject*> out;
    for (const auto& o : engine.scene()->objects()) {
        if (!drawn(*o)) continue;
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        if (r.x <= kSlackPixels && r.y <= kSlackPixels && r.x + r.width >= 1280 - kSlackPixels &&
            r.y + r.height >= 720 - kSlackPixels)
            out.insert(o.get());
    }
    return out;
}

// Every element drawn, shown now or later: inside the screen, and inside the safe area along each
// axis it does not stretch over.
void expectOnScreen(const Engine& engine, const Screen& s) {
    const Rect safe = safeRect(s);
    for (const auto& o : engine.scene()->objects()) {
        if (!drawn(*o)) continue;
        const auto& rt = *o->getComponent<RectTransform>();
        const Rect r = rt.screenRect();
        const bool stretchesX = rt.anchorMin.x == 0.0f && rt.anchorMax.x == 1.0f;
        const bool stretchesY = rt.anchorMin.y == 0.0f && rt.anchorMax.y == 1.0f;
        EXPECT_TRUE(within(r.x, r.width, stretchesX ? 0.0f : safe.x, stretchesX ? s.width : safe.width) &&
                    within(r.y, r.height, stretchesY ? 0.0f : safe.y, stretchesY ? s.height : safe.height))
            << path(*o) << " at " << r.x << "," << r.y << " size " << r.width << "x" << r.height;
    }
}

void expectCovering(const std::set<const GameObject*>& full, const Screen& s) {
    for (const GameObject* o : full) {
        const Rect r = o->getComponent<RectTransform>()->screenRect();
        EXPECT_TRUE(r.x <= kSlackPixels && r.y <= kSlackPixels && r.x + r.width >= s.width - kSlackPixels &&
                    r.y + r.height >= s.height - kSlackPixels)
            << path(*o) << " covers only " << r.x << "," << r.y << " size " << r.width << "x" << r.height;
    }
}

// The buttons and their labels of a menu screen the keys walk, as that screen shows them (whatever is
// around it); not what stretches across it.
void collectMenu(const GameObject& o, std::vector<const GameObject*>& out) {
    if (!o.activeSelf()) return;
    const auto* rt = o.getComponent<RectTransform>();
    const bool stretches = rt && rt->anchorMin.x == 0.0f && rt->anchorMax.x == 1.0f;
    if (rt && !stretches && (o.getComponent<Button>() || o.getComponent<Text>())) out.push_back(&o);
    for (const GameObject* child : o.children()) collectMenu(*child, out);
}

// A menu stands in the middle of the safe area: its buttons and labels, taken together, are as far
// from its left edge as from its right.
void expectMenusCentred(const Engine& engine, const Screen& s) {
    const Rect safe = safeRect(s);
    const float middle = safe.x + safe.width * 0.5f;
    for (const auto& o : engine.scene()->objects()) {
        const auto* focus = o->getComponent<MenuFocus>();
        if (!focus) continue;
        for (const Ref<GameObject>& root : focus->roots) {
            if (!root) continue;
            std::vector<const GameObject*> buttons;
            collectMenu(*root, buttons);
            if (buttons.empty()) continue;
            float lo = 1e9f, hi = -1e9f;
            for (const GameObject* b : buttons) {
                const Rect r = b->getComponent<RectTransform>()->screenRect();
                lo = std::min(lo, r.x);
                hi = std::max(hi, r.x + r.width);
            }
            EXPECT_NEAR((lo + hi) * 0.5f, middle, 0.01f * s.width)
                << "the buttons of " << path(*root) << " span " << lo << ".." << hi;
        }
    }
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x + kSlackPixels < b.x + b.width && b.x + kSlackPixels < a.x + a.width &&
           a.y + kSlackPixels < b.y + b.height && b.y + kSlackPixels < a.y + a.height;
}

std::vector<const GameObject*> buttonsOf(const Engine& engine) {
    std::vector<const GameObject*> out;
    for (const auto& o : engine.scene()->objects())
        if (o->getComponent<Button>() && o->getComponent<RectTransform>()) out.push_back(o.get());
    return out;
}

// Buttons of one canvas that stand apart on the layout's own shape, so each can be pressed alone.
std::vector<std::pair<const GameObject*, const GameObject*>> apartOnTheLayout(Engine& engine) {
    engine.screen() = {1280, 720};
    const std::vector<const GameObject*> buttons = buttonsOf(engine);
    std::vector<std::pair<const GameObject*, const GameObject*>> out;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            if (buttons[i]->getComponent<RectTransform>()->canvas() ==
                    buttons[j]->getComponent<RectTransform>()->canvas() &&
                !overlap(buttons[i]->getComponent<RectTransform>()->screenRect(),
                         buttons[j]->getComponent<RectTransform>()->screenRect()))
                out.emplace_back(buttons[i], buttons[j]);
    return out;
}

// ... stay apart on every shape: a corner button never slides over a menu's.
void expectApart(const std::vector<std::pair<const GameObject*, const GameObject*>>& pairs) {
    for (const auto& [a, b] : pairs)
        EXPECT_FALSE(overlap(a->getComponent<RectTransform>()->screenRect(),
                             b->getComponent<RectTransform>()->screenRect()))
            << path(*a) << " covers " << path(*b);
}

TEST_F(LayoutTest, EveryScreenFitsEveryShape) {
    registerScenes(engine);
    writeFile("/save.txt", "0#SAVE-VALUE#0");
    writeFile("/survival.txt", "1#SAVE-VALUE#0");
    for (const std::string& name : engine.sceneNames()) {
        engine.screen() = {1280, 720};
        engine.loadSceneNow(name);
        frames(1);  // a scene that hands over at once is laid out as the one it hands over to
        ASSERT_TRUE(engine.scene());
        const std::set<const GameObject*> full = fullScreenOnTheLayout(engine);
        const auto apart = apartOnTheLayout(engine);
        for (const Shape& shape : shapes()) {
            SCOPED_TRACE(name + " (now " + engine.scene()->name() + ") at " + shape.name + ", " +
                         std::to_string(shape.screen.width) + "x" + std::to_string(shape.screen.height));
            engine.screen() = shape.screen;
            expectOnScreen(engine, shape.screen);
            expectCovering(full, shape.screen);
            expectMenusCentred(engine, shape.screen);
            expectApart(apart);
        }
    }
}

}  // namespace
}  // namespace nw

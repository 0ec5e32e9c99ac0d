/*
 * Builds the pause overlay of a scene and the corner buttons of a menu, and gives each of them a
 * settings screen from the same builder. In each case the controlling component comes first and
 * the widgets after it, because every press is bound to a method of that component. Captions are
 * mostly created with empty text and handed to the component as a pair of Text and TextId, so the
 * wording comes from the language source and not from here. The screens are built whole and then
 * switched off, and the component keeps a reference for showing them.
 */
#include "content/PauseKit.hpp"

#include "content/ContentKit.hpp"
#include "content/UiKit.hpp"
#include "engine/Engine.hpp"
#include "frontend/pause/PauseMenu.hpp"
#include "frontend/settings/MenuOptions.hpp"
#include "frontend/settings/SettingsScreen.hpp"
#include "interaction/MenuFocus.hpp"

namespace nw::kit {
namespace {

// The face of every button here but the pause button, which has a fainter one of its own.
constexpr glm::vec4 kFace{0.16f, 0.16f, 0.18f, 0.95f};
constexpr glm::vec4 kInk{0.92f, 0.9f, 0.86f, 1.0f};
// The sound captions' canvas uses 40, so a new layer meant to stay under the pause screen needs a
// value below 50.
constexpr int kSortOrder = 50;  // above every layer a scene has

// A column `size` units across at the middle of the screen; its children are placed from its
// bottom-left corner.
GameObject& column(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 size) {
    // Half the parent's layout size is its middle. In a column 700 wide the children's centre line
    // is therefore x = 350, whatever the shape of the screen.
    return ui::element(scene, parent, name, ui::layoutSize(parent) * 0.5f, size);
}

// A full-screen backdrop that takes every press, so nothing under it is touched.
GameObject& backdrop(Scene& scene, GameObject& parent, const std::string& name, glm::vec4 color) {
    // The image keeps its default raycastTarget; the brightness squares below are the ones that
    // turn it off.
    GameObject& o = ui::fullScreen(scene, parent, name);
    o.addComponent<Image>().color = color;
    return o;
}

}  // namespace

// Lays the rows out from the top down with a running y, and wires each button to SettingsScreen.
// The caller must keep the returned object, since it comes back switched off.
GameObject& settingsScreen(Scene& scene, GameObject& canvas, Ref<LanguageSource> language) {
    using Row = SettingsScreen::Row;
    GameObject& root = backdrop(scene, canvas, "SettingsScreen", {0.02f, 0.02f, 0.03f, 1.0f});
    auto& screen = root.addComponent<SettingsScreen>();
    screen.store = scene.engine().services().find<SettingsStore>();
    screen.language = language;
    GameObject& col = column(scene, root, "SettingsColumn", {700, 640});
    // For wording that depends on the language alone. Texts that show a setting or a key go into
    // `values` and `keyLabels` instead.
    const auto fixed = [&](Text& t, TextId id) {
        screen.captions.emplace_back(Ref<Text>(t), static_cast<int>(id));
    };
    fixed(ui::label(scene, col, "SettingsTitle", {350, 615}, {700, 50}, "", 38, kInk), TextId::SettingsTitle);

    // The test picture: squares from black to dark grey; brightness is right when each shows.
    for (int i = 0; i < 8; ++i) {
        // Runs from 0.01 for the first square to 0.01 + 0.03 * 7 = 0.22 for the last. The centres
        // run from x = 140 to 560, which is even about the column's middle at 350.
        const float g = 0.01f + 0.03f * static_cast<float>(i);
        ui::image(scene, col, "SettingsTestSquare" + std::to_string(i),
                  {140.0f + 60.0f * static_cast<float>(i), 555}, {56, 44}, nullptr, {g, g, g, 1.0f})
            .raycastTarget = false;
    }
    fixed(
        ui::label(scene, col, "SettingsBrightnessHint", {350, 515}, {700, 28}, "", 20, {0.7f, 0.7f, 0.7f, 1}),
        TextId::SettingsBrightnessHint);

    struct Line {
        Row row;
        TextId label;
        // True gives a minus and a plus button with the value between them, false a single button
        // that carries the value.
        bool numeric;
        const char* name;
    };
    // The order here is only the order down the screen: values are stored by Row, so lines can be
    // moved freely.
    std::vector<Line> lines = {
        {Row::MasterVolume, TextId::SettingsMasterVolume, true, "MasterVolume"},
        {Row::EffectsVolume, TextId::SettingsEffectsVolume, true, "EffectsVolume"},
        {Row::LookSensitivity, TextId::SettingsLookSensitivity, true, "LookSensitivity"},
        {Row::InvertLook, TextId::SettingsInvertLook, false, "InvertLook"},
        {Row::Brightness, TextId::SettingsBrightness, true, "Brightness"},
        {Row::RenderScale, TextId::SettingsRenderScale, true, "RenderScale"},
        {Row::Captions, TextId::SettingsCaptions, false, "Captions"}};
    // On other platforms these two rows are not built, and nothing here fills their slots in
    // `values`.
    if (kDesktop) {
        lines.push_back({Row::Fullscreen, TextId::SettingsFullscreen, false, "Fullscreen"});
        lines.push_back({Row::MouseLook, TextId::SettingsMouseLook, false, "MouseLook"});
    }
    float y = 470;
    // With nine rows the last stands at 470 - 8 * 42 = 134 and the walking keys at 92, their lower
    // edge at 72. The back button reaches up to 30 + 28 = 58, so one more row would put the keys
    // at 50 and over it.
    constexpr float kRowHeight = 42;  // nine rows and the walking keys above the back button
    for (const Line& l : lines) {
        const std::string base = std::string("Settings_") + l.name;
        Text& name = ui::label(scene, col, base, {190, y}, {370, 40}, "", 24, kInk);
        name.alignment = TextAlign::Left;
        fixed(name, l.label);
        // The 3D resolution can read "AUTO 100%": all the room between its buttons, a little smaller.
        const bool wide = l.row == Row::RenderScale;
        // The minus button ends at 440 + 32 = 472 and the plus button starts at 630 - 32 = 598, so
        // 126 is exactly the gap, with 535 as its middle.
        Text& value = ui::label(scene, col, base + "_Value", {535, y}, {wide ? 126.0f : 110.0f, 40}, "",
                                wide ? 20 : 24, kInk);
        // Indexed by the enum's number, so `values` needs a slot for every Row used above.
        screen.values[static_cast<std::size_t>(l.row)] = Ref<Text>(value);
        if (l.numeric) {
            auto minus = captionedButton(scene, col, base + "_Minus", {440, y}, {64, 40}, kFace,
                                         {base + "_Minus_text", "-", 28});
            bindPress(minus.button, screen, &SettingsScreen::Change, l.row, -1);
            auto plus = captionedButton(scene, col, base + "_Plus", {630, y}, {64, 40}, kFace,
                                        {base + "_Plus_text", "+", 28});
            bindPress(plus.button, screen, &SettingsScreen::Change, l.row, +1);
        } else {
            auto flip = captionedButton(scene, col, base + "_Toggle", {535, y}, {190, 40}, kFace,
                                        {base + "_Toggle_text", "", 24});
            // A switch goes through the same Change as the numbers, with a step of +1.
            bindPress(flip.button, screen, &SettingsScreen::Change, l.row, +1);
            // The value text takes the place of the button's own caption, which would otherwise
            // sit in the same spot.
            flip.caption.gameObject().setActive(false);
            // As a child of the button the value belongs to it in the tree. Its position then
            // counts from the new parent, so the column's {535, y} has to be replaced after this
            // call.
            value.gameObject().setParent(&flip.object());
            // In the toggle's middle.
            value.gameObject().getComponent<RectTransform>()->anchoredPosition = {0, 0};
        }
        y -= kRowHeight;
    }
    if (kDesktop) {
        // The loop has already moved y one step below the last row, so this line follows however
        // many rows there are.
        Text& keys = ui::label(scene, col, "Settings_MoveKeys", {190, y}, {370, 40}, "", 24, kInk);
        keys.alignment = TextAlign::Left;
        fixed(keys, TextId::SettingsMoveKeys);
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Settings_MoveKey" + std::to_string(i);
            auto key = captionedButton(scene, col, name, {418.0f + 70.0f * static_cast<float>(i), y},
                                       {64, 40}, kFace, {name + "_text", "", 20});
            // The same i picks the key to rebind and the label that shows it, so the two must stay
            // in step.
            bindPress(key.button, screen, &SettingsScreen::RebindKey, i);
            screen.keyLabels[static_cast<std::size_t>(i)] = Ref<Text>(key.caption);
        }
    }
    auto back = captionedButton(scene, col, "Settings_Back", {350, 30}, {300, 56}, kFace,
                                {"Settings_Back_text", "", 30});
    // On the root and not on the column, so the component sits on the very object that is switched
    // off below.
    root.addComponent<MenuFocus>().roots.emplace_back(col);
    bindPress(back.button, screen, &SettingsScreen::Back);
    fixed(back.caption, TextId::SettingsBack);
    root.setActive(false);
    return root;
}

void pauseMenu(Scene& scene, Ref<LanguageSource> language, const std::string& leaveScene) {
    GameObject& canvas = ui::canvas(scene, "PauseCanvas", kSortOrder);
    ui::keepToTheMiddle(canvas);  // a column: held upright it is drawn larger
    // The component has an object of its own outside the canvas, so hiding the pause screen does
    // not switch it off.
    GameObject& holder = scene.createObject("PauseMenu");
    auto& menu = holder.addComponent<PauseMenu>();
    menu.language = language;
    menu.leaveScene = leaveScene;

    // Top-right, clear of the stick and of the action buttons; a thumb's size on a phone.
    auto pause = captionedButton(scene, canvas, "ButtonPause", {1225, 665}, {80, 80},
                                 {0.1f, 0.1f, 0.1f, 0.55f}, {"ButtonPause_text", "II", 34});
    // The anchors move to the top-right corner first, and the position then counts from there. On
    // a 1280 x 720 layout, -55 from each edge is the same {1225, 665} as above; on other shapes
    // the button keeps its distance to the corner.
    auto& rt = *pause.object().getComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = glm::vec2(1.0f);
    rt.anchoredPosition = {-55, -55};
    bindPress(pause.button, menu, &PauseMenu::Pause);
    menu.pauseButton = Ref<GameObject>(pause.object());

    GameObject& screen = backdrop(scene, canvas, "PauseScreen", {0.0f, 0.0f, 0.0f, 0.72f});
    menu.screen = Ref<GameObject>(screen);
    GameObject& col = column(scene, screen, "PauseColumn", {460, 480});
    const auto caption = [&](Text& t, TextId id) {
        menu.captions.emplace_back(Ref<Text>(t), static_cast<int>(id));
    };
    caption(ui::label(scene, col, "PauseTitle", {230, 440}, {460, 60}, "", 44, kInk), TextId::PauseTitle);
    struct Entry {
        const char* name;
        TextId text;
        void (PauseMenu::*press)();
    };
    // Buttons stand 92 apart from y = 350, so a fourth lies at 74 with its lower edge at 38. A
    // fifth would be centred at -18, outside the column.
    std::vector<Entry> entries = {{"ButtonResume", TextId::PauseResume, &PauseMenu::Resume},
                                  {"ButtonSettings", TextId::PauseSettings, &PauseMenu::OpenSettings},
                                  {"ButtonLeave", TextId::PauseLeave, &PauseMenu::Leave}};
    // Added last, so the other buttons keep their places with or without it.
    if (Engine::kOffersQuit) entries.push_back({"ButtonQuit", TextId::MenuQuit, &PauseMenu::Quit});
    float y = 350;
    for (const Entry& e : entries) {
        auto b = captionedButton(scene, col, e.name, {230, y}, {400, 72}, kFace,
                                 {std::string(e.name) + "_text", "", 32});
        bindPress(b.button, menu, e.press);
        caption(b.caption, e.text);
        y -= 92;
    }
    // A sibling of the pause screen and not its child, so either can be shown while the other is
    // off.
    menu.settings = Ref<GameObject>(settingsScreen(scene, canvas, language));
    auto& keys = screen.addComponent<MenuFocus>();
    keys.roots.emplace_back(col);
    // The settings screen covers this one and has a MenuFocus of its own.
    keys.over = {menu.settings};
    screen.setActive(false);
}

// Call this after the menu is built: the loading screen and the back buttons are looked up by name
// here, once.
void menuOptions(Scene& scene, GameObject& menuCanvas, Ref<LanguageSource> language) {
    GameObject& canvas = ui::canvas(scene, "MenuOptionsCanvas", kSortOrder);
    ui::keepToTheMiddle(canvas);  // a column: held upright it is drawn larger
    auto& options = scene.createObject("MenuOptions").addComponent<MenuOptions>();
    options.language = language;
    // One parent for the corner buttons, so `options` can reach them as a single object.
    GameObject& group = ui::fullScreen(scene, canvas, "MenuOptionsButtons");
    options.buttons = Ref<GameObject>(group);
    options.loadingScreen = Ref<GameObject>(scene.find("LoadingScreen"));
    // Creates a button at the origin, then hangs it on a corner. Anchor {0, 1} with offset {140,
    // -50} puts the 240 x 64 button 20 units from the left edge and 18 below the top.
    const auto corner = [&](const char* name, TextId text, glm::vec2 anchor, glm::vec2 offset) {
        auto b = captionedButton(scene, group, name, {0, 0}, {240, 64}, kFace,
                                 {std::string(name) + "_text", "", 28});
        auto& rt = *b.object().getComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.anchoredPosition = offset;
        options.captions.emplace_back(Ref<Text>(b.caption), static_cast<int>(text));
        return b;
    };
    bindPress(corner("ButtonMenuSettings", TextId::MenuSettings, {0, 1}, {140, -50}).button, options,
              &MenuOptions::OpenSettings);
    if (Engine::kOffersQuit)
        bindPress(corner("ButtonMenuQuit", TextId::MenuQuit, {1, 1}, {-140, -50}).button, options,
                  &MenuOptions::Quit);
    options.settings = Ref<GameObject>(settingsScreen(scene, canvas, language));
    auto& keys = options.gameObject().addComponent<MenuFocus>();
    // The corner buttons are on a canvas apart from the menu's, so both have to be listed.
    keys.roots = {Ref<GameObject>(menuCanvas), Ref<GameObject>(group)};
    keys.over = {options.settings};
    // A menu need not have both of these; a name that is not found is passed over.
    for (const char* back : {"Butto_Back", "ButtonNo"})
        if (GameObject* o = scene.find(back)) keys.backs.emplace_back(o->getComponent<Button>());
}

}  // namespace nw::kit

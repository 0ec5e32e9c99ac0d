// "Survival_Menu": choose a difficulty, read what it means, and start a run.
#include "content/ContentKit.hpp"
#include "content/MenuFocusKit.hpp"
#include "content/Scenes.hpp"
#include "content/media/Sounds.hpp"
#include "engine/Audio.hpp"
#include "survival/menu/ButtonDifficult.hpp"
#include "survival/menu/ButtonExplore.hpp"
#include "survival/menu/ButtonMenu.hpp"
#include "survival/menu/ButtonNormal.hpp"
#include "survival/menu/ButtonPlay.hpp"
#include "survival/menu/ButtonRecords.hpp"
#include "survival/menu/Description.hpp"
#include "survival/menu/DescriptionHints.hpp"
#include "survival/menu/LoadingScreenSurvival.hpp"
#include "survival/menu/Map1.hpp"
#include "survival/menu/Objective.hpp"
#include "survival/menu/Rec1.hpp"
#include "survival/menu/Rec2.hpp"
#include "survival/menu/Rec3.hpp"
#include "survival/menu/SelectGM.hpp"
#include "survival/menu/SelectMap.hpp"
#include "survival/menu/SurvivalMenuTitle.hpp"
#include "survival/menu/TextHints.hpp"
#include "survival/menu/TextHints1.hpp"
#include "survival/menu/TextLoading.hpp"
#include "survival/menu/TextMap2.hpp"
#include "survival/menu/TitleRecommendations.hpp"
#include "survival/menu/VariablesMenuSurvival.hpp"

namespace nw {

namespace {

const glm::vec4 kInk{0.92f, 0.92f, 0.92f, 1.0f};
const glm::vec4 kDark{0.05f, 0.05f, 0.06f, 1.0f};
const glm::vec4 kUntouched{0.75f, 0.75f, 0.75f, 1.0f};

// Makes a label with empty text and hands its component the shared variables. Any type used as
// Caption needs a `variables` member that takes this Ref.
template <class Caption>
Caption& caption(Scene& scene, GameObject& canvas, const std::string& name, glm::vec2 center, glm::vec2 size,
                 int fontSize, const Ref<VariablesMenuSurvival>& vars) {
    auto& c = kit::labelFor<Caption>(scene, canvas, name, center, size, "", fontSize, kInk);
    c.variables = vars;
    return c;
}

// What every part of the menu shares.
struct SurvivalMenuParts {
    // Scene and canvas are held by reference, so this struct is only for use while the scene is
    // being built.
    Scene& scene;
    GameObject& canvas;
    Ref<VariablesMenuSurvival> vars;
    // One clip for all the buttons; clickFor pairs it with a source named after each of them.
    AudioClipRef click;
    // The source's name comes from the button's: "ButtonPlay" gives "ButtonPlaySound".
    Ref<AudioSource> clickFor(const std::string& name) const {
        return Ref<AudioSource>(kit::sound(scene, name + "Sound", click));
    }
    // A button with a caption label on it; the label is the button's child "<name>Text".
    kit::CaptionedButton button(const std::string& name, glm::vec2 center, glm::vec2 size,
                                const std::string& text) const {
        return kit::captionedButton(scene, canvas, name, center, size, glm::vec4(1.0f),
                                    {name + "Text", text, 30, kDark});
    }
};

// The title is a picture, so its words cannot be swapped like a label's text. Both languages are
// made here, and the component holds the two sprites along with `vars` as its source of the
// language.
void title(SurvivalMenuParts& m) {
    Image& title =
        ui::image(m.scene, m.canvas, "SurvivalMenuTitle", {640, 660}, {700, 70},
                  ui::caption("survival_english", ui::words(Language::English, TextId::SurvivalTitle),
                              {0.85f, 0.1f, 0.1f, 1.0f}));
    auto& t = title.gameObject().addComponent<SurvivalMenuTitle>();
    // The sprite already on the image serves as the English one, so only the Spanish one is made
    // anew.
    t.survival_english = title.sprite;
    t.survival_spanish = ui::caption("survival_spanish", ui::words(Language::Spanish, TextId::SurvivalTitle),
                                     {0.85f, 0.1f, 0.1f, 1.0f});
    t.language = m.vars;
}

// The wiring the three modes share. Mode needs a SetGameMode method and the three fields set here;
// links to the other buttons are left to modes(), because they differ from mode to mode.
template <class Mode>
Mode& modeButton(SurvivalMenuParts& m, Button& b, const Ref<Text>& description) {
    auto& mode = kit::press<Mode>(b, &Mode::SetGameMode);
    mode.variables = m.vars;
    mode.description = description;
    mode.sound_button = m.clickFor(b.gameObject().name());
    return mode;
}

// All three buttons are made before any mode component, since each mode refers to the other two
// buttons.
void modes(SurvivalMenuParts& m) {
    caption<SelectGM>(m.scene, m.canvas, "SelectGM", {260, 580}, {420, 44}, 30, m.vars);
    // One label for all three modes: each is given this same text as its description.
    const Ref<Text> description =
        caption<Description>(m.scene, m.canvas, "Description", {260, 320}, {460, 90}, 22, m.vars).text;
    const kit::CaptionedButton explore = m.button("ButtonExplore", {260, 520}, {300, 56}, ui::words(Language::English, TextId::Explore));
    const kit::CaptionedButton normal = m.button("ButtonNormal", {260, 460}, {300, 56}, ui::words(Language::English, TextId::SurvivalNormal));
    const kit::CaptionedButton difficult = m.button("ButtonDifficult", {260, 400}, {300, 56}, ui::words(Language::English, TextId::Difficult));
    // `button` is a reference inside CaptionedButton, so the Button can be changed even though the
    // struct is const.
    Button &e = explore.button, &n = normal.button, &d = difficult.button;
    // Explore and Difficult start a shade darker than the white a deselected mode turns.
    for (Button* b : {&e, &d})
        b->colors.normalColor = b->colors.highlightedColor = b->colors.selectedColor = kUntouched;

    auto& exploreMode = modeButton<ButtonExplore>(m, e, description);
    // Explore and Difficult are handed their captions because those words differ between the
    // languages. Normal reads the same in both, so its mode gets none.
    exploreMode.text = Ref<Text>(explore.caption);
    exploreMode.button_normal = Ref<Button>(n);
    exploreMode.button_difficult = Ref<Button>(d);
    auto& normalMode = modeButton<ButtonNormal>(m, n, description);
    normalMode.button_explore = Ref<Button>(e);
    normalMode.button_difficult = Ref<Button>(d);
    auto& difficultMode = modeButton<ButtonDifficult>(m, d, description);
    difficultMode.text = Ref<Text>(difficult.caption);
    difficultMode.button_explore = Ref<Button>(e);
    difficultMode.button_normal = Ref<Button>(n);
}

void mapsAndAdvice(SurvivalMenuParts& m) {
    caption<Objective>(m.scene, m.canvas, "Objective", {640, 188}, {900, 40}, 24, m.vars);
    caption<SelectMap>(m.scene, m.canvas, "SelectMap", {640, 580}, {380, 44}, 30, m.vars);
    auto& map1 = kit::press(m.button("Map1", {640, 510}, {300, 70}, ui::words(Language::English, TextId::SurvivalMapHouse)).button, &Map1::SetMap);
    map1.variables = m.vars;
    // A plain image with no button on it, so the second map cannot be chosen. Its caption is a
    // separate label of the same place and size.
    ui::image(m.scene, m.canvas, "Map2", {640, 420}, {300, 70}, nullptr, {0.2f, 0.2f, 0.2f, 1.0f});
    caption<TextMap2>(m.scene, m.canvas, "TextMap2", {640, 420}, {300, 70}, 26, m.vars);

    caption<TitleRecommendations>(m.scene, m.canvas, "TitleRecommendations", {1030, 580}, {440, 44}, 28,
                                  m.vars);
    caption<Rec1>(m.scene, m.canvas, "Rec1", {1030, 520}, {440, 40}, 22, m.vars);
    caption<Rec2>(m.scene, m.canvas, "Rec2", {1030, 475}, {440, 40}, 22, m.vars);
    caption<Rec3>(m.scene, m.canvas, "Rec3", {1030, 430}, {440, 40}, 22, m.vars);
}

// The hints block: a heading and one line per note, left-aligned so the numbers line up, between the
// mode description and the objective.
void hints(SurvivalMenuParts& m) {
    // Labels are placed by their centre, so half the width is added to the left edge: 505 + 380 =
    // 885. The heading's top edge, 368 + 17 = 385, just meets the lower edge of Map2. A fifth line
    // ends at 223 - 14.5 = 208.5, right above the objective's top edge at 208, so a sixth would
    // run into it.
    constexpr float kLeft = 505, kWidth = 760, kTop = 368, kStep = 29;
    Text& heading =
        ui::label(m.scene, m.canvas, "TextHints", {kLeft + kWidth * 0.5f, kTop}, {kWidth, 34}, "", 22, kInk);
    heading.alignment = TextAlign::Left;
    // This has to exist before the loop, because every line keeps a reference to it as its
    // hintloader.
    auto& block = heading.gameObject().addComponent<TextHints>();
    block.variables = m.vars;
    block.text = Ref<Text>(heading);
    for (int i = 0; i < TextHints::kHints; ++i) {
        Text& line = ui::label(m.scene, m.canvas, "DescriptionHints" + std::to_string(i + 1),
                               {kLeft + kWidth * 0.5f, kTop - kStep * float(i + 1)}, {kWidth, kStep}, "", 16,
                               {0.8f, 0.8f, 0.8f, 1.0f});
        line.alignment = TextAlign::Left;
        auto& hint = line.gameObject().addComponent<DescriptionHints>();
        // Counts from 0 while the object names count from 1: "DescriptionHints1" has hint_num 0.
        hint.hint_num = i;
        hint.hintloader = Ref<TextHints>(block);
        hint.text = Ref<Text>(line);
    }
}

// The loading screen covers everything, input included. Returns the screen; `blocker` is set.
GameObject& loadingScreen(SurvivalMenuParts& m, GameObject*& blocker) {
    // Two full-screen layers go on this canvas: a clear one that only takes presses and the black
    // loading screen. They are separate objects, so the first can be on while the second is still
    // off.
    GameObject& cover = ui::canvas(m.scene, "LoadingCanvas", 10);
    blocker = &ui::fullScreen(m.scene, cover, "bloqueo_pantalla");
    // Alpha 0 leaves the menu in full view; the image is there for the input alone.
    blocker->addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    blocker->setActive(false);
    GameObject& loading = ui::fullScreen(m.scene, cover, "LoadingScreen");
    loading.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 1.0f};
    Image& picture = ui::image(
        m.scene, loading, "TextLoading", {640, 380}, {600, 80},
        ui::caption("loading_english", ui::words(Language::English, TextId::SurvivalLoading), kInk));
    auto& tl = picture.gameObject().addComponent<TextLoading>();
    tl.loading_english = picture.sprite;
    tl.cargando_spanish =
        ui::caption("cargando_spanish", ui::words(Language::Spanish, TextId::SurvivalLoading), kInk);
    tl.language = m.vars;
    // Switched off on its own account as well, so showing the loading screen does not yet show
    // this picture. LoadingScreenSurvival can reach it through text_loading.
    picture.gameObject().setActive(false);
    Text& hint = kit::messageLabel(m.scene, loading, "TextHints1", {640, 120}, {1000, 50}, 26, kInk);
    auto& hints = hint.gameObject().addComponent<TextHints1>();
    hints.variables = m.vars;
    hints.text = Ref<Text>(hint);
    // Sits on the loading screen itself, the object that is switched off below and handed to
    // ButtonPlay.
    auto& screen = loading.addComponent<LoadingScreenSurvival>();
    screen.text_diary = Ref<GameObject>(hint.gameObject());
    screen.text_loading = Ref<GameObject>(picture.gameObject());
    screen.variables = m.vars;
    loading.setActive(false);
    return loading;
}

// The loading screen is built first because ButtonPlay needs both it and the blocker.
// loadingScreen sets the pointer on every path, so it is not null when it is used below.
void playAndExits(SurvivalMenuParts& m) {
    GameObject* blocker = nullptr;
    GameObject& loading = loadingScreen(m, blocker);
    // The English word is only the starting text; the caption is handed to the component below,
    // and the menu button does the same.
    const kit::CaptionedButton bPlay = m.button("ButtonPlay", {640, 120}, {320, 80}, "PLAY");
    auto& play = kit::press(bPlay.button, &ButtonPlay::Play);
    play.variables = m.vars;
    play.text = Ref<Text>(bPlay.caption);
    play.bloqueo_pantalla = Ref<GameObject>(blocker);
    play.loading_screen = Ref<GameObject>(loading);
    play.sound_button = m.clickFor("ButtonPlay");

    const kit::CaptionedButton bMenu = m.button("ButtonMenu", {160, 60}, {220, 60}, "MENU");
    auto& menu = kit::press(bMenu.button, &ButtonMenu::Menu);
    menu.variables = m.vars;
    menu.text = Ref<Text>(bMenu.caption);
    menu.sound_button = m.clickFor("ButtonMenu");

    // Only the press is bound here: this button is given no click source, caption or variables.
    kit::press(m.button("ButtonRecords", {1120, 60}, {220, 60}, "RECORDS").button,
               &ButtonRecords::ButtonBack);
}

}  // namespace

// The variables come first, since nearly every part is handed a reference to them. The keyboard
// focus comes last, since it is given names of objects that the parts create.
void buildSurvivalMenuScene(Scene& scene) {
    scene.createObject("Main Camera").addComponent<Camera>();
    Ref<VariablesMenuSurvival> vars(
        scene.createObject("VariablesMenuSurvival").addComponent<VariablesMenuSurvival>());
    GameObject& canvas = ui::canvas(scene);
    ui::image(scene, canvas, "Backdrop", {640, 360}, {1280, 720}, nullptr, {0.03f, 0.02f, 0.02f, 1.0f});
    // The values follow the order in which the struct declares its fields, so a field added there
    // has to be matched here.
    SurvivalMenuParts menu{scene, canvas, vars, media::sound(media::Sound::Click)};
    title(menu);
    modes(menu);
    mapsAndAdvice(menu);
    hints(menu);
    playAndExits(menu);
    // Arrow keys and gamepad; nothing under the loading screen.
    kit::keyboardFocus(scene, {&canvas}, {"ButtonMenu"}, {"bloqueo_pantalla", "LoadingScreen"});
}

}  // namespace nw

// "Survival_Menu": choose a difficulty, read what it means, and start a run.
#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "content/media/Sounds.hpp"
#include "engine/Audio.hpp"
#include "interaction/TextHints1.hpp"
#include "survival/ButtonDifficult.hpp"
#include "survival/ButtonExplore.hpp"
#include "survival/ButtonMenu.hpp"
#include "survival/ButtonNormal.hpp"
#include "survival/ButtonPlay.hpp"
#include "survival/ButtonRecords.hpp"
#include "survival/Description.hpp"
#include "survival/LoadingScreenSurvival.hpp"
#include "survival/Map1.hpp"
#include "survival/Objective.hpp"
#include "survival/Rec1.hpp"
#include "survival/Rec2.hpp"
#include "survival/Rec3.hpp"
#include "survival/SelectGM.hpp"
#include "survival/SelectMap.hpp"
#include "survival/SurvivalMenuTitle.hpp"
#include "survival/TextLoading.hpp"
#include "survival/TextMap2.hpp"
#include "survival/TitleRecommendations.hpp"
#include "survival/VariablesMenuSurvival.hpp"

namespace nw {

namespace {

const glm::vec4 kInk{0.92f, 0.92f, 0.92f, 1.0f};
const glm::vec4 kDark{0.05f, 0.05f, 0.06f, 1.0f};
const glm::vec4 kUntouched{0.75f, 0.75f, 0.75f, 1.0f};

Ref<AudioSource> clickSource(Scene& scene, const std::string& name, const AudioClipRef& clip) {
    auto& a = scene.createObject(name).addComponent<AudioSource>();
    a.clip = clip;
    return Ref<AudioSource>(a);
}

template <class Caption>
Caption& caption(Scene& scene, GameObject& canvas, const std::string& name, glm::vec2 center, glm::vec2 size,
                 int fontSize, const Ref<VariablesMenuSurvival>& vars) {
    Text& label = ui::label(scene, canvas, name, center, size, "", fontSize, kInk);
    auto& c = label.gameObject().template addComponent<Caption>();
    c.variables = vars;
    c.text = Ref<Text>(label);
    return c;
}

// A button with a caption label on it; the label is the button's child "<name>Text".
Button& captionedButton(Scene& scene, GameObject& canvas, const std::string& name, glm::vec2 center,
                        glm::vec2 size, const std::string& text, Ref<Text>& label) {
    Button& b = ui::button(scene, canvas, name, center, size, nullptr);
    label = Ref<Text>(ui::label(scene, b.gameObject(), name + "Text", size * 0.5f, size, text, 30, kDark));
    return b;
}

}  // namespace

void buildSurvivalMenuScene(Scene& scene) {
    scene.createObject("Main Camera").addComponent<Camera>();
    Ref<VariablesMenuSurvival> vars(
        scene.createObject("VariablesMenuSurvival").addComponent<VariablesMenuSurvival>());
    const AudioClipRef click = media::sound(media::Sound::Click);

    GameObject& canvas = ui::canvas(scene);
    ui::image(scene, canvas, "Backdrop", {640, 360}, {1280, 720}, nullptr, {0.03f, 0.02f, 0.02f, 1.0f});
    Image& title = ui::image(scene, canvas, "SurvivalMenuTitle", {640, 660}, {700, 70},
                             ui::caption("survival_english", "SURVIVAL", {0.85f, 0.1f, 0.1f, 1.0f}));
    auto& t = title.gameObject().addComponent<SurvivalMenuTitle>();
    t.survival_english = title.sprite;
    t.survival_spanish = ui::caption("survival_spanish", "SUPERVIVENCIA", {0.85f, 0.1f, 0.1f, 1.0f});
    t.language = vars;

    // Difficulty.
    caption<SelectGM>(scene, canvas, "SelectGM", {260, 580}, {420, 44}, 30, vars);
    Ref<Text> descriptionLabel;
    {
        Description& d = caption<Description>(scene, canvas, "Description", {260, 320}, {460, 90}, 22, vars);
        descriptionLabel = d.text;
    }
    Ref<Text> exploreText, normalText, difficultText;
    Button& bExplore =
        captionedButton(scene, canvas, "ButtonExplore", {260, 520}, {300, 56}, "EXPLORE", exploreText);
    Button& bNormal =
        captionedButton(scene, canvas, "ButtonNormal", {260, 460}, {300, 56}, "NORMAL", normalText);
    Button& bDifficult =
        captionedButton(scene, canvas, "ButtonDifficult", {260, 400}, {300, 56}, "DIFFICULT", difficultText);
    // Explore and Difficult start a shade darker than the white a deselected mode turns.
    for (Button* b : {&bExplore, &bDifficult})
        b->colors.normalColor = b->colors.highlightedColor = b->colors.selectedColor = kUntouched;

    auto wire = [&](ModeButton& m) {
        m.variables = vars;
        m.description = descriptionLabel;
        m.sound_button = clickSource(scene, m.gameObject().name() + "Sound", click);
    };
    auto& explore = bExplore.gameObject().addComponent<ButtonExplore>();
    explore.text = exploreText;
    explore.button_normal = Ref<Button>(bNormal);
    explore.button_difficult = Ref<Button>(bDifficult);
    wire(explore);
    auto& normal = bNormal.gameObject().addComponent<ButtonNormal>();
    normal.button_explore = Ref<Button>(bExplore);
    normal.button_difficult = Ref<Button>(bDifficult);
    wire(normal);
    auto& difficult = bDifficult.gameObject().addComponent<ButtonDifficult>();
    difficult.text = difficultText;
    difficult.button_explore = Ref<Button>(bExplore);
    difficult.button_normal = Ref<Button>(bNormal);
    wire(difficult);
    Ref<ButtonExplore> rExplore(explore);
    Ref<ButtonNormal> rNormal(normal);
    Ref<ButtonDifficult> rDifficult(difficult);
    bExplore.onClick = [rExplore] { rExplore->SetGameMode(); };
    bNormal.onClick = [rNormal] { rNormal->SetGameMode(); };
    bDifficult.onClick = [rDifficult] { rDifficult->SetGameMode(); };

    caption<Objective>(scene, canvas, "Objective", {640, 250}, {900, 40}, 24, vars);

    // Map.
    caption<SelectMap>(scene, canvas, "SelectMap", {640, 580}, {380, 44}, 30, vars);
    Ref<Text> mapText;
    Button& bMap = captionedButton(scene, canvas, "Map1", {640, 510}, {300, 70}, "HOUSE", mapText);
    auto& map1 = bMap.gameObject().addComponent<Map1>();
    map1.variables = vars;
    Ref<Map1> rMap(map1);
    bMap.onClick = [rMap] { rMap->SetMap(); };
    ui::image(scene, canvas, "Map2", {640, 420}, {300, 70}, nullptr, {0.2f, 0.2f, 0.2f, 1.0f});
    caption<TextMap2>(scene, canvas, "TextMap2", {640, 420}, {300, 70}, 26, vars);

    // Recommendations.
    caption<TitleRecommendations>(scene, canvas, "TitleRecommendations", {1030, 580}, {440, 44}, 28, vars);
    caption<Rec1>(scene, canvas, "Rec1", {1030, 520}, {440, 40}, 22, vars);
    caption<Rec2>(scene, canvas, "Rec2", {1030, 475}, {440, 40}, 22, vars);
    caption<Rec3>(scene, canvas, "Rec3", {1030, 430}, {440, 40}, 22, vars);

    // The loading screen covers everything, input included.
    GameObject& cover = ui::canvas(scene, "LoadingCanvas", 10);
    GameObject& blocker = ui::fullScreen(scene, cover, "bloqueo_pantalla");
    blocker.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    blocker.setActive(false);
    GameObject& loading = ui::fullScreen(scene, cover, "LoadingScreen");
    loading.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 1.0f};
    Image& picture = ui::image(scene, loading, "TextLoading", {640, 380}, {600, 80},
                               ui::caption("loading_english", "LOADING...", kInk));
    auto& tl = picture.gameObject().addComponent<TextLoading>();
    tl.loading_english = picture.sprite;
    tl.cargando_spanish = ui::caption("cargando_spanish", "CARGANDO...", kInk);
    tl.language = vars;
    picture.gameObject().setActive(false);
    Text& hint = ui::label(scene, loading, "TextHints1", {640, 120}, {1000, 50}, "", 26,
                           {kInk.r, kInk.g, kInk.b, 0.0f});
    auto& hints = hint.gameObject().addComponent<TextHints1>();
    hints.variables = vars;
    hints.text = Ref<Text>(hint);
    hint.gameObject().setActive(false);
    auto& screen = loading.addComponent<LoadingScreenSurvival>();
    screen.text_diary = Ref<GameObject>(hint.gameObject());
    screen.text_loading = Ref<GameObject>(picture.gameObject());
    screen.variables = vars;
    loading.setActive(false);

    // Play, back to the menu, records.
    Ref<Text> playText, menuText, recordsText;
    Button& bPlay = captionedButton(scene, canvas, "ButtonPlay", {640, 120}, {320, 80}, "PLAY", playText);
    auto& play = bPlay.gameObject().addComponent<ButtonPlay>();
    play.variables = vars;
    play.text = playText;
    play.bloqueo_pantalla = Ref<GameObject>(blocker);
    play.loading_screen = Ref<GameObject>(loading);
    play.sound_button = clickSource(scene, "ButtonPlaySound", click);
    Ref<ButtonPlay> rPlay(play);
    bPlay.onClick = [rPlay] { rPlay->Play(); };

    Button& bMenu = captionedButton(scene, canvas, "ButtonMenu", {160, 60}, {220, 60}, "MENU", menuText);
    auto& menu = bMenu.gameObject().addComponent<ButtonMenu>();
    menu.variables = vars;
    menu.text = menuText;
    menu.sound_button = clickSource(scene, "ButtonMenuSound", click);
    Ref<ButtonMenu> rMenu(menu);
    bMenu.onClick = [rMenu] { rMenu->Menu(); };

    Button& bRecords =
        captionedButton(scene, canvas, "ButtonRecords", {1120, 60}, {220, 60}, "RECORDS", recordsText);
    Ref<ButtonRecords> rRecords(bRecords.gameObject().addComponent<ButtonRecords>());
    bRecords.onClick = [rRecords] { rRecords->ButtonBack(); };
}

}  // namespace nw

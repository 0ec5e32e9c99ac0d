/*
 * Builds the main menu as two levels of buttons on one canvas: story mode, survival and more in
 * front, and new game, continue and back hidden in the same three places. A warning with its yes
 * and no answers and a loading screen are also built hidden. Objects are created first, then the
 * button components are handed references to the objects they work with; what a press does lives
 * in those components. Captions start in English, and the caption components share one Variables
 * component for the language.
 */
#include "content/ContentKit.hpp"
#include "content/PauseKit.hpp"
#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "content/media/Sounds.hpp"
#include "frontend/ads/BannerMenu.hpp"
#include "frontend/ads/MenuAD.hpp"
#include "frontend/menu/Butto_Back.hpp"
#include "frontend/menu/ButtonNo.hpp"
#include "frontend/menu/ButtonYes.hpp"
#include "frontend/menu/LoadingScreen.hpp"
#include "frontend/menu/Seguro.hpp"
#include "frontend/menu/TextDiary.hpp"
#include "frontend/menu/button_continuar.hpp"
#include "frontend/menu/button_loading.hpp"
#include "frontend/menu/button_more.hpp"
#include "frontend/menu/button_new_game.hpp"
#include "frontend/menu/button_story_mode.hpp"
#include "frontend/menu/button_survival.hpp"
#include "story/Variables.hpp"

namespace nw {
namespace {

constexpr glm::vec2 kButtonSize{460, 84};
// Three slots 100 units apart; with buttons 84 high that leaves gaps of 16. Both menu levels use
// these slots, so two buttons of the same slot must not be shown together.
constexpr glm::vec2 kTop{640, 430}, kMiddle{640, 330}, kBottom{640, 230};
constexpr glm::vec4 kInk{0.92f, 0.9f, 0.86f, 1.0f};    // on the dark backdrop
constexpr glm::vec4 kDark{0.05f, 0.05f, 0.05f, 1.0f};  // on a button

SpriteRef picture(const char* field, const std::string& text, glm::vec4 ink = kInk) {
    return ui::caption(field, text, ink);
}

struct Caption {
    const char* field;
    std::string text;
};

// Gives a component its two pictures; the scene shows the English one until the language is known.
template <class C>
C& pictures(C& c, SpriteRef C::*english, Caption en, SpriteRef C::*spanish, Caption es) {
    // The background decides the ink, so a Button must already be on the object when this runs:
    // New game gets dark words, while the warning and the loading caption, which are plain images,
    // get light ones.
    const glm::vec4 ink = c.gameObject().template getComponent<Button>() ? kDark : kInk;
    c.*english = picture(en.field, en.text, ink);
    c.*spanish = picture(es.field, es.text, ink);
    c.gameObject().template getComponent<Image>()->sprite = c.*english;
    return c;
}

// The menu's objects; a few start hidden and every component is wired to what it shows and hides.
struct Menu {
    Scene& scene;
    GameObject& canvas;
    Ref<Variables> language;
    Ref<AudioSource> click;
    AdMediation* ads;

    Button& button(const char* name, glm::vec2 at, const SpriteRef& english, bool shown = true) {
        Button& b = ui::button(scene, canvas, name, at, kButtonSize, english);
        b.gameObject().setActive(shown);
        return b;
    }
};

// Builds the second level, the warning and the loading screen, then wires them with the first
// level in both directions: story mode gets the second level's objects and Back gets the first
// level's. The first level must exist already, which is why it comes in as arguments.
void addStoryLevel(Menu& m, button_story_mode& story, GameObject& survival, GameObject& more) {
    // The method pointer also tells kit::press which component belongs on the button, and that
    // component comes back for wiring. The button has no picture until the next call gives it one.
    auto& newGame = kit::press(m.button("button_new_game", kTop, nullptr, false), &button_new_game::NewGame);
    pictures(newGame, &button_new_game::newGame_english,
             {"newGame_english", ui::words(Language::English, TextId::MenuNewGame)},
             &button_new_game::nuevaPartida_spanish,
             {"nuevaPartida_spanish", ui::words(Language::Spanish, TextId::MenuNewGame)});
    auto& continuar =
        kit::press(m.button("button_continuar", kMiddle, nullptr, false), &button_continuar::Continuar);
    pictures(continuar, &button_continuar::continue_english,
             {"continue_english", ui::words(Language::English, TextId::MenuContinue)},
             &button_continuar::continuar_spanish,
             {"continuar_spanish", ui::words(Language::Spanish, TextId::MenuContinue)});
    auto& back = kit::press(m.button("Butto_Back", kBottom, nullptr, false), &Butto_Back::Back);
    pictures(back, &Butto_Back::back_english,
             {"back_english", ui::words(Language::English, TextId::MenuBack)}, &Butto_Back::volver_spanish,
             {"volver_spanish", ui::words(Language::Spanish, TextId::MenuBack)});

    // The warning is 90 high around 450, so it spans 405 to 495 and overlaps the top slot at 388
    // to 472; the button in that slot has to be hidden while it shows.
    GameObject& seguroObject =
        ui::image(m.scene, m.canvas, "Seguro", {640, 450}, {720, 90}, nullptr).gameObject();
    auto& seguro = seguroObject.addComponent<Seguro>();
    pictures(seguro, &Seguro::seguro_english,
             {"seguro_english", ui::words(Language::English, TextId::MenuProgressLost)},
             &Seguro::seguro_spanish,
             {"seguro_spanish", ui::words(Language::Spanish, TextId::MenuProgressLost)});
    seguroObject.setActive(false);
    auto& yes = kit::press(m.button("ButtonYes", {500, 310}, nullptr, false), &ButtonYes::Yes);
    pictures(yes, &ButtonYes::yes_english, {"yes_english", ui::words(Language::English, TextId::MenuYes)},
             &ButtonYes::si_spanish, {"si_spanish", ui::words(Language::Spanish, TextId::MenuYes)});
    // No has one fixed picture for both languages, so it gets no pair of pictures and is left out
    // of the caption list below. Its dark ink is passed here because pictures() never runs on it.
    auto& no = kit::press(m.button("ButtonNo", {780, 310},
                                  picture("no", ui::words(Language::English, TextId::MenuNo), kDark), false),
                         &ButtonNo::No);

    // The loading screen covers everything, its caption drawn on top.
    GameObject& screen = ui::fullScreen(m.scene, m.canvas, "LoadingScreen");
    screen.addComponent<Image>().color = {0.0f, 0.0f, 0.0f, 1.0f};
    auto& loadingScreen = screen.addComponent<LoadingScreen>();
    // The diary hint fades in on the loading screen; transparent until it writes its sentence. As
    // narrow as the menu's column, on two lines if it is long.
    GameObject& diary =
        kit::messageLabel(m.scene, screen, "text_diary", {640, 400}, {740, 90}, 30, kInk).gameObject();
    diary.addComponent<TextDiary>().variables = m.language;
    loadingScreen.text_diary = Ref<GameObject>(diary);
    screen.setActive(false);
    // The loading caption is a sibling of the screen, not its child, so activating the screen does
    // not show it: whatever starts loading needs both references.
    GameObject& loadingObject =
        ui::image(m.scene, m.canvas, "button_loading", {640, 120}, {420, 70}, nullptr).gameObject();
    auto& loading = loadingObject.addComponent<button_loading>();
    pictures(loading, &button_loading::loading_english,
             {"loading_english", ui::words(Language::English, TextId::MenuLoading)},
             &button_loading::cargando_spanish,
             {"cargando_spanish", ui::words(Language::Spanish, TextId::MenuLoading)});
    loadingObject.setActive(false);

    Ref<GameObject> newGameObject(newGame.gameObject()), continuarObject(continuar.gameObject()),
        backObject(back.gameObject()), yesObject(yes.gameObject()), noObject(no.gameObject());
    story.survival = Ref<GameObject>(survival);
    story.more = Ref<GameObject>(more);
    story.newGame = newGameObject;
    story.continuar = continuarObject;
    story.volver = backObject;
    back.storyMode = Ref<GameObject>(story.gameObject());
    back.survival = story.survival;
    back.more = story.more;
    back.newGame = newGameObject;
    back.continuar = continuarObject;
    // New game, Yes and Continue are the three buttons that can lead into loading, so they share
    // one screen and one caption.
    newGame.loadingscreen = yes.loadingscreen = continuar.loadingscreen = Ref<GameObject>(screen);
    newGame.loading = yes.loading = continuar.loading = Ref<GameObject>(loadingObject);
    newGame.seguro = yes.seguro = no.seguro = Ref<GameObject>(seguroObject);
    newGame.continuar = no.continuar = continuarObject;
    newGame.volver = no.volver = continuar.back = backObject;
    newGame.yes = no.yes = yesObject;
    newGame.no = yes.no = noObject;
    no.newGame = continuar.newGame = newGameObject;
    // This refers to the story component rather than its object, so No can call into it and not
    // merely show or hide it.
    no.story_mode = Ref<button_story_mode>(story);

    // The list's type is spelled out because the entries are different classes sharing the
    // MenuCaption base. A caption component added later has to join this list to get its language.
    for (MenuCaption* c :
         std::initializer_list<MenuCaption*>{&newGame, &continuar, &back, &seguro, &yes, &loading})
        c->language = m.language;
    newGame.sound_button = continuar.sound_button = back.sound_button = yes.sound_button = no.sound_button =
        m.click;
    // The ad mediation goes to the same three buttons that got the loading screen; Back and No are
    // given none.
    newGame.ads = continuar.ads = yes.ads = m.ads;
}

}  // namespace

void buildMenuScene(Scene& scene) {
    AdMediation* ads = scene.engine().services().find<AdMediation>();
    scene.createObject("Main Camera").addComponent<Camera>();
    Ref<Variables> language(scene.createObject("Variables").addComponent<Variables>());
    AudioSource& click = kit::sound(scene, "sound_button", media::sound(media::Sound::Click));

    GameObject& canvas = ui::canvas(scene);
    ui::keepToTheMiddle(canvas);  // a column: held upright it is drawn larger
    ui::image(scene, canvas, "Backdrop", {640, 360}, {1280, 720}, nullptr, {0.03f, 0.03f, 0.05f, 1.0f})
        .raycastTarget = false;
    ui::image(scene, canvas, "Title", {640, 590}, {700, 120},
              ui::caption("title", "NIGHTWAKE", {0.8f, 0.1f, 0.1f, 1}))
        .raycastTarget = false;
    // Filled by position, so the order must follow the members of Menu.
    Menu m{scene, canvas, language, Ref<AudioSource>(click), ads};

    auto& story = kit::press(m.button("button_story_mode", kTop, nullptr), &button_story_mode::StoryMode);
    pictures(story, &button_story_mode::storyMode_english,
             {"storyMode_english", ui::words(Language::English, TextId::MenuStoryMode)},
             &button_story_mode::storyMode_spanish,
             {"storyMode_spanish", ui::words(Language::Spanish, TextId::MenuStoryMode)});
    auto& survival = kit::press(m.button("button_survival", kMiddle, nullptr), &button_survival::SurvivalMode);
    pictures(survival, &button_survival::survival_english,
             {"survival_english", ui::words(Language::English, TextId::MenuSurvival)},
             &button_survival::supervivencia_spanish,
             {"supervivencia_spanish", ui::words(Language::Spanish, TextId::MenuSurvival)});
    auto& more = kit::press(m.button("button_more", kBottom, nullptr), &button_more::ButtonMore);
    pictures(more, &button_more::more_english,
             {"more_english", ui::words(Language::English, TextId::MenuMore)}, &button_more::mas_spanish,
             {"mas_spanish", ui::words(Language::Spanish, TextId::MenuMore)});
    for (MenuCaption* c : std::initializer_list<MenuCaption*>{&story, &survival, &more})
        c->language = language;
    story.sound_button = survival.sound_button = more.sound_button = m.click;
    survival.ads = more.ads = ads;
    // Runs once the first level is finished, as it stores references to story, survival and more
    // in the new components.
    addStoryLevel(m, story, survival.gameObject(), more.gameObject());

    kit::menuOptions(scene, canvas, language);  // settings and quit

    GameObject& banner = scene.createObject("BannerMenu");
    banner.addComponent<BannerMenu>().ads = ads;
    banner.addComponent<MenuAD>();
}

}  // namespace nw

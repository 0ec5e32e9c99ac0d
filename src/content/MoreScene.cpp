/*
 * Builds the More screen as two overlapping sets on one canvas: the normal screen with its
 * language buttons, links and logo, and a yes or no question that confirms a language switch.
 * Building comes first and records the objects in MoreScreen; wiring follows, because the
 * language, Yes and No buttons hold references to one another and can't be completed as they are
 * made. One LanguageLoader is shared by the parts that depend on the language, and it also
 * receives the normal screen's objects that start hidden.
 */
#include "content/ContentKit.hpp"
#include "content/MenuFocusKit.hpp"
#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "content/media/Sounds.hpp"
#include "frontend/more/Button_MENU.hpp"
#include "frontend/more/Button_MoreGames.hpp"
#include "frontend/more/Button_NO.hpp"
#include "frontend/more/Button_Rate.hpp"
#include "frontend/more/Button_YES.hpp"
#include "frontend/more/SocialButtons.hpp"

namespace nw {
namespace {

constexpr glm::vec4 kInk{0.92f, 0.9f, 0.86f, 1.0f};
constexpr glm::vec4 kDark{0.05f, 0.05f, 0.05f, 1.0f};

// The More screen's objects, built first; the switch components are wired to them afterwards.
struct MoreScreen {
    Scene& scene;
    GameObject& canvas;
    Ref<LanguageLoader> language;
    Ref<AudioSource> click;
    UrlOpener* opener = nullptr;

    // Null until the build functions fill them. wireSwitch and the loader wiring dereference them,
    // so buildNormalScreen and buildQuestion must both run first.
    Text_Language* textLanguage = nullptr;
    Text_Follow* textFollow = nullptr;
    Text_Sure* textSure = nullptr;
    Text_Yes* textYes = nullptr;
    Button_English* english = nullptr;
    Button_Espanol* espanol = nullptr;
    Button_YES* yes = nullptr;
    Button_NO* no = nullptr;
    GameObject *twitter = nullptr, *instagram = nullptr, *iconTwitter = nullptr, *iconInstagram = nullptr,
               *logo = nullptr, *moreGames = nullptr;

    template <class L>
    L& label(const char* name, glm::vec2 at, glm::vec2 size, TextId id, bool shown) {
        L& l = kit::labelFor<L>(scene, canvas, name, at, size, ui::words(Language::English, id), 40, kInk);
        l.language = language;
        l.gameObject().setActive(shown);
        return l;
    }
    Button& button(const char* name, glm::vec2 at, glm::vec2 size, SpriteRef picture, bool shown = true) {
        Button& b = ui::button(scene, canvas, name, at, size, std::move(picture));
        b.gameObject().setActive(shown);
        return b;
    }
    // A hidden button with a caption label named `caption.name` on it.
    kit::CaptionedButton captioned(const char* name, glm::vec2 at, glm::vec2 size,
                                   const kit::Caption& caption) {
        kit::CaptionedButton b =
            kit::captionedButton(scene, canvas, name, at, size, glm::vec4(1.0f), caption);
        b.object().setActive(false);
        return b;
    }
    GameObject& icon(const char* name, glm::vec2 at, const char* glyph) {
        Image& i = ui::image(scene, canvas, name, at, {60, 60}, ui::caption(name, glyph, kDark));
        i.raycastTarget = false;  // presses go to the button underneath
        return i.gameObject();
    }
};

void buildNormalScreen(MoreScreen& s) {
    // The language row, the follow label and the More games button start hidden and are handed to
    // the loader at the end of the scene; the link buttons, their icons and the logo show from the
    // start.
    s.textLanguage = &s.label<Text_Language>("text_language", {640, 640}, {600, 60}, TextId::MoreLanguage, false);
    s.english = &kit::press(
        s.button("button_english", {520, 550}, {220, 70}, ui::caption("english", "ENGLISH", kDark), false),
        &Button_English::ButtonEnglish);
    s.espanol = &kit::press(
        s.button("button_espanol", {760, 550}, {220, 70}, ui::caption("espanol", "ESPAÑOL", kDark), false),
        &Button_Espanol::ButtonEspanol);
    s.textFollow = &s.label<Text_Follow>("text_follow", {560, 430}, {420, 60}, TextId::MoreFollow, false);
    s.textFollow->text->alignment = TextAlign::Left;
    s.twitter =
        &kit::press(s.button("button_twitter", {690, 430}, {70, 70}, nullptr), &Button_Twitter::ButtonTwitter)
             .gameObject();
    s.twitter->getComponent<Button_Twitter>()->urlOpener = s.opener;
    s.instagram = &kit::press(s.button("button_instagram", {780, 430}, {70, 70}, nullptr),
                              &Button_Instagram::ButtonInstagram)
                       .gameObject();
    s.instagram->getComponent<Button_Instagram>()->urlOpener = s.opener;
    // Each icon sits at its button's centre but is an object of its own on the canvas, not a child
    // of the button, so it has to be hidden and shown along with it.
    s.iconTwitter = &s.icon("icono_twitter", {690, 430}, "t");
    s.iconInstagram = &s.icon("icono_instagram", {780, 430}, "ig");
    s.logo = &ui::image(s.scene, s.canvas, "logo_brontilegames", {640, 300}, {520, 90},
                        ui::caption("logo", "NIGHTWAKE GAMES", {0.8f, 0.1f, 0.1f, 1}))
                  .gameObject();

    const kit::CaptionedButton more =
        s.captioned("button_moreGames", {640, 190}, {420, 80}, {"text_moreGames", ui::words(Language::English, TextId::MoreGames), 36, kDark});
    auto& moreGames = kit::press(more.button, &Button_MoreGames::MoreGames);
    moreGames.language = s.language;
    moreGames.text = Ref<Text>(more.caption);
    moreGames.urlOpener = s.opener;
    s.moreGames = &more.object();
}

void buildQuestion(MoreScreen& s) {
    // The question reuses the middle of the screen: its label spans 485 to 555 in height and the
    // language buttons 515 to 585, so the two sets must not show together.
    s.textSure = &s.label<Text_Sure>("text_sure", {640, 520}, {700, 70}, TextId::MoreSure, false);
    const kit::CaptionedButton yes =
        s.captioned("button_yes", {520, 390}, {200, 70}, {"text_yes", ui::words(Language::English, TextId::MoreYes), 36, kDark});
    s.yes = &kit::press(yes.button, &Button_YES::ButtonYes);
    // This label came with the button, so Text_Yes is added to it here and is given by hand the
    // language and text that label() arranges for the other texts.
    s.textYes = &yes.caption.gameObject().addComponent<Text_Yes>();
    s.textYes->language = s.language;
    s.textYes->text = Ref<Text>(yes.caption);
    Button& no = s.button("button_no", {760, 390}, {200, 70}, ui::caption("no", ui::words(Language::English, TextId::MoreNo), kDark), false);
    s.no = &kit::press(no, &Button_NO::ButtonNo);
}

// Gives the two language buttons, Yes and No their common part: the normal screen's labels, links
// and logo, the question's label and the click sound. References among those four buttons are left
// to wireSwitch, since each needs a different selection.
void wireShared(MoreScreen& s, MoreScreenSwitch& c) {
    c.text_language = Ref<GameObject>(s.textLanguage->gameObject());
    c.text_follow = Ref<GameObject>(s.textFollow->gameObject());
    c.button_twitter = Ref<GameObject>(s.twitter);
    c.button_instagram = Ref<GameObject>(s.instagram);
    c.icono_twitter = Ref<GameObject>(s.iconTwitter);
    c.icono_instagram = Ref<GameObject>(s.iconInstagram);
    c.logo_brontilegames = Ref<GameObject>(s.logo);
    c.button_moreGames = Ref<GameObject>(s.moreGames);
    c.text_sure = Ref<GameObject>(s.textSure->gameObject());
    c.sound_button = s.click;
}

void wireSwitch(MoreScreen& s) {
    const Ref<GameObject> english(s.english->gameObject()), espanol(s.espanol->gameObject()),
        yes(s.yes->gameObject()), no(s.no->gameObject());
    for (LanguageButton* b :
         {static_cast<LanguageButton*>(s.english), static_cast<LanguageButton*>(s.espanol)}) {
        wireShared(s, *b);
        b->language = s.language;
        b->button_yes = yes;
        b->button_no = no;
    }
    // Here the two differ: each is given the other language's button.
    s.english->button_espanol = espanol;
    s.espanol->button_english = english;

    wireShared(s, *s.yes);
    s.yes->language = s.language;
    // Yes gets the language and text components themselves as well as their objects, so it can
    // call them directly. For the same button, button_english_button is the component and
    // button_english, set further down, is the object.
    s.yes->text_language_script = Ref<Text_Language>(s.textLanguage);
    s.yes->button_english_button = Ref<Button_English>(s.english);
    s.yes->button_espanol_button = Ref<Button_Espanol>(s.espanol);
    s.yes->text_follow_script = Ref<Text_Follow>(s.textFollow);
    s.yes->text_sure_script = Ref<Text_Sure>(s.textSure);
    s.yes->text_yes_script = Ref<Text_Yes>(s.textYes);
    s.yes->button_english = english;
    s.yes->button_espanol = espanol;
    s.yes->button_no = no;

    // No gets objects and the click sound, but neither the language loader nor the text components
    // that Yes has.
    wireShared(s, *s.no);
    s.no->button_english = english;
    s.no->button_espanol = espanol;
    s.no->button_yes = yes;
}

}  // namespace

void buildMoreScene(Scene& scene) {
    Services& services = scene.engine().services();
    scene.createObject("Main Camera").addComponent<Camera>();
    AudioSource& click = kit::sound(scene, "sound_button", media::sound(media::Sound::Click));
    LanguageLoader& loader = scene.createObject("LanguageLoader").addComponent<LanguageLoader>();

    GameObject& canvas = ui::canvas(scene);
    ui::image(scene, canvas, "Backdrop", {640, 360}, {1280, 720}, nullptr, {0.03f, 0.03f, 0.05f, 1.0f})
        .raycastTarget = false;
    MoreScreen s{scene, canvas, Ref<LanguageLoader>(loader), Ref<AudioSource>(click),
                 services.find<UrlOpener>()};
    buildNormalScreen(s);
    buildQuestion(s);
    wireSwitch(s);

    // Revealed by the loader, so its picture is chosen with the language known. Bound to the
    // confirmation too, so the picture follows a switch at once.
    Button& rate =
        s.button("button_rate", {1130, 80}, {240, 80}, ui::caption("rate_english", ui::words(Language::English, TextId::MoreRate), kDark), false);
    auto& rateButton = kit::press(rate, &Button_Rate::Rate);
    rateButton.language = s.language;
    // The English picture is made twice: once on the button for the start, and here as one of the
    // pair to choose from.
    rateButton.rate_english =
        ui::caption("rate_english", ui::words(Language::English, TextId::MoreRate), kDark);
    rateButton.valorar_spanish =
        ui::caption("valorar_spanish", ui::words(Language::Spanish, TextId::MoreRate), kDark);
    rateButton.sound_button = s.click;
    rateButton.reviewService = services.find<ReviewService>();
    // Yes must be a finished button by now, with Button_YES already on it; this adds a second
    // action to the same press.
    kit::alsoOnPress(*s.yes->gameObject().getComponent<Button>(), rateButton, &Button_Rate::ChangeText);

    // These are the normal screen's initially hidden objects. The question's label and buttons are
    // left out, so the loader holds no reference through which to reveal them.
    loader.text_language = Ref<GameObject>(s.textLanguage->gameObject());
    loader.text_follow = Ref<GameObject>(s.textFollow->gameObject());
    loader.button_english = Ref<GameObject>(s.english->gameObject());
    loader.button_espanol = Ref<GameObject>(s.espanol->gameObject());
    loader.button_moreGames = Ref<GameObject>(s.moreGames);
    loader.button_rate = Ref<GameObject>(rate.gameObject());

    kit::press(s.button("Button_MENU", {90, 650}, {110, 70}, ui::caption("menu_arrow", "<", kDark)),
               &Button_MENU::Menu)
        .sound_button = s.click;
    // Comes last because the back buttons are looked up by name and have to exist; the names must
    // match those given above, capitals included.
    kit::keyboardFocus(scene, {&canvas}, {"button_no", "Button_MENU"});  // arrow keys and gamepad
}

}  // namespace nw

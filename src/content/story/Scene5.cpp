// Chapter 5: wake up once more, read the note, take the basement key in the lounge and the main-door
// key in the dining room, and leave the house through the main door to the end screen.
#include "content/Scenes.hpp"
#include "content/UiKit.hpp"
#include "content/media/Pictures.hpp"
#include "content/story/ChapterScene.hpp"
#include "engine/Physics.hpp"
#include "frontend/more/LocalizedLabel.hpp"
#include "frontend/more/ReviewExit.hpp"
#include "frontend/more/SocialButtons.hpp"
#include "platform/AdMediation.hpp"
#include "platform/ReviewService.hpp"
#include "platform/UrlOpener.hpp"
#include "story/chapter5/ButtonExitStory.hpp"
#include "story/chapter5/ButtonNota.hpp"
#include "story/chapter5/ButtonNotaClose.hpp"
#include "story/chapter5/Button_llave_1.hpp"
#include "story/chapter5/Button_llave_2.hpp"
#include "story/chapter5/DespertarFinal.hpp"
#include "story/chapter5/End_screen.hpp"
#include "story/chapter5/KeyPrompt.hpp"
#include "story/chapter5/Nota.hpp"
#include "story/chapter5/Ruido.hpp"
#include "story/chapter5/TextLlaveSotano.hpp"
#include "story/chapter5/Text_2.hpp"
#include "story/chapter5/Text_3.hpp"
#include "story/chapter5/Text_Final.hpp"
#include "story/chapter5/TriggerNota.hpp"
#include "story/chapter5/Trigger_text_3.hpp"
#include "story/chapter5/playerCreateText2.hpp"
#include "story/chapter5/trigger_end.hpp"
#include "story/doors/Boton_puerta_principal.hpp"
#include "story/doors/ButtonSotanoPuerta.hpp"
#include "story/doors/PuertaCocina.hpp"
#include "story/doors/PuertaSalon.hpp"
#include "story/doors/Text_puerta_principal.hpp"
#include "story/doors/Text_sotano_puerta.hpp"
#include "story/doors/boton_cocina.hpp"
#include "story/doors/boton_salon.hpp"

namespace nw {

namespace {

constexpr glm::vec4 kInk{0.92f, 0.9f, 0.86f, 1.0f};
constexpr glm::vec4 kDark{0.05f, 0.05f, 0.05f, 1.0f};

// Places an element at `offset` canvas units from a point of the screen (0..1 each way) instead of
// from its bottom-left corner.
GameObject& anchored(GameObject& element, glm::vec2 anchor, glm::vec2 offset = {0.0f, 0.0f}) {
    auto* rect = element.getComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = offset;
    return element;
}

class Chapter5 final : public story::ChapterScene {
public:
    explicit Chapter5(Scene& s) : ChapterScene(s) {}

    void build() {
        wakeUp();
        note();
        keys();
        lockedDoors();
        // The doors of the way through the house stand open; the kitchen and the salon are the player's
        // to open, and the locked two need their keys.
        for (const char* open : {"dormitorio", "escaleras", "sala", "comedor", "sotano"})
            house.door(open).animator->setBool("open", true);
        door<boton_cocina, PuertaCocina>("cocina", "boton_cocina");
        door<boton_salon, PuertaSalon>("salon", "boton_salon");
        onTheWay();
        endScreen();
    }

private:
    void wakeUp() {
        auto& wake = scene.createObject("DespertarFinal").addComponent<DespertarFinal>();
        wake.player = rig.player;
        wake.text = ui::label(scene, *canvas, "text_despertar", {640, 380}, {1200, 80}, "", 36);
        wake.variables = variables;
        wake.joystick = rig.joystick;
        wake.musicSource = sound("sonido_despertar", media::Sound::AnaHeartbeat);
        rig.player->addComponent<playerCreateText2>().text = message<Text_2>("Text_2");
    }

    // The note lies in the upstairs hallway just outside the bedroom door, where the player first steps.
    void note() {
        GameObject& nota = house.prop("nota");
        const glm::vec3 hallway = house.spot("pasillo_arriba").transform().position();
        nota.transform().setPosition({5.2f, hallway.y + 0.01f, 3.6f});
        // The note's own collider is the prompt's volume, reaching the floor around it.
        auto& box = nota.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.center = {0.0f, 1.0f, 0.0f};
        box.size = {1.6f, 2.0f, 1.6f};

        // The paper, with the words of the player's language on it, chosen the first time it shows. Until
        // then the paper is blank, so the frame before the choice shows no words of the other language.
        GameObject& paper = anchored(
            ui::image(scene, *overlays, "nota_papel", {0, 0}, {520, 630}, media::paperPicture()).gameObject(),
            {0.5f, 0.5f});
        Image& words = ui::image(scene, paper, "nota_1", {260, 315}, {480, 590}, ui::caption("nota_1", " "));
        words.raycastTarget = false;
        auto& picture = words.gameObject().addComponent<Nota>();
        picture.nota_1_eng = media::storyNote(0);
        picture.nota_1_esp = media::storyNote(1);
        picture.language = variables;
        paper.setActive(false);

        AudioSource& sheet = sound("sonido_nota", media::Sound::Paper);
        auto& read = actionButton("ButtonNota", &ButtonNota::LeerNota);
        auto& leave = actionButton("ButtonNotaClose", &ButtonNotaClose::DejarNota, overlays.get());
        anchored(leave.gameObject(), {1.0f, 0.0f}, {-210, 80});  // the corner, on any screen
        for (NoteButton* b : {static_cast<NoteButton*>(&read), static_cast<NoteButton*>(&leave)}) {
            b->variables = variables;
            b->nota = paper;
            b->movementBlock = rig.movementBlock;
            b->obj_nota = nota;
            b->musicSource = sheet;
        }
        read.button_close_nota = leave.gameObject();
        kit::highlightOffer(scene, nota, {.use = read.gameObject().getComponent<Button>()});
        nota.addComponent<TriggerNota>().button_abrir_nota = read.gameObject();
    }

    // The basement key on the lounge's side table, the main-door key on the dining table.
    void keys() {
        auto& basement = actionButton("Button_llave_1", &Button_llave_1::TakeKey);
        basement.language = variables;
        basement.llave = house.prop("llave_1");
        kit::highlightOffer(scene, *basement.llave, {.use = basement.gameObject().getComponent<Button>()});
        basement.text_llave = message<TextLlaveSotano>("TextLlaveSotano");
        basement.musicSource = sound("sonido_llave_1", media::Sound::Click);
        volumeAt("LLave_1", floorUnder("llave_1", "sala"), {1.4f, 2.0f, 1.4f})
            .addComponent<LLave_1>()
            .button_coger_llave = basement.gameObject();

        auto& mainDoor = actionButton("Button_llave_2", &Button_llave_2::TakeKey);
        mainDoor.language = variables;
        mainDoor.llave = house.prop("llave_2");
        kit::highlightOffer(scene, *mainDoor.llave, {.use = mainDoor.gameObject().getComponent<Button>()});
        mainDoor.musicSource = sound("sonido_llave_2", media::Sound::Click);
        volumeAt("Llave_2", floorUnder("llave_2", "comedor"), {2.6f, 2.0f, 1.6f})
            .addComponent<Llave_2>()
            .button_coger_llave = mainDoor.gameObject();
    }

    template <class ButtonT, class PromptT, class MessageT>
    void lockedDoor(const std::string& doorName, const std::string& buttonName, const std::string& textName) {
        ButtonT* button = nullptr;
        auto& prompt = door<ButtonT, PromptT>(doorName, buttonName, &button);
        GameObject& locked = message<MessageT>(textName);
        prompt.text_trastero = locked;
        button->text = locked;
        button->musicSource2 = house.door(doorName).lockedSound;
    }

    void lockedDoors() {
        lockedDoor<ButtonSotanoPuerta, PuertaSotanoAbandonado, Text_sotano_puerta>(
            "sotano_abandonado", "ButtonSotanoPuerta", "Text_sotano_puerta");
        lockedDoor<Boton_puerta_principal, PuertaPrincipal, Text_puerta_principal>(
            "principal", "Boton_puerta_principal", "Text_puerta_principal");
    }

    void onTheWay() {
        // At the foot of the stairs, where the ground floor begins.
        const glm::vec3 hall = house.spot("pasillo").transform().position();
        const glm::vec3 stairsDoor = house.door("escaleras").trigger->transform().position();
        volumeAt("Trigger_text_3", {hall.x, hall.y, stairsDoor.z + 1.2f}, {2.0f, 2.0f, 0.6f})
            .addComponent<Trigger_text_3>()
            .text_3 = message<Text_3>("Text_3");
        // Across the hallway between the lounge and the dining room: a door bangs somewhere below.
        const float between = (house.door("sala").trigger->transform().position().z +
                               house.door("comedor").trigger->transform().position().z) *
                              0.5f;
        volumeAt("Ruido", {hall.x, hall.y, between}, {2.0f, 2.0f, 0.6f}).addComponent<Ruido>().musicSource =
            sound("sonido_ruido", media::Sound::DoorSlam);
    }

    // Two steps out of the main door, across the path.
    glm::vec3 outside() {
        glm::vec3 at = house.door("principal").trigger->transform().position();
        at.y = house.spot("exterior").transform().position().y;
        return at + glm::vec3(0.0f, 0.0f, -1.6f);
    }

    // The end screen: black, the thanks, EXIT, the review and the studio's pages, all shown by the end
    // volume outside the main door.
    void endScreen() {
        Services& services = scene.engine().services();
        UrlOpener* opener = services.find<UrlOpener>();
        GameObject& end = overlay(*overlays, "End_screen", {0.0f, 0.0f, 0.0f, 1.0f});
        // One column in the middle of the screen, so the end screen fits a phone held either way.
        GameObject& column =
            anchored(ui::element(scene, end, "end_column", {0, 0}, {720, 600}), {0.5f, 0.5f});
        Image& thanks =
            ui::image(scene, column, "Text_Final", {360, 480}, {700, 120}, ui::caption("Text_Final", " "));
        thanks.raycastTarget = false;
        auto& picture = thanks.gameObject().addComponent<Text_Final>();
        picture.variables = variables;
        picture.thanks_english =
            ui::caption("thanks_english", ui::words(Language::English, TextId::ThanksForPlaying), kInk);
        picture.gracias_spanish =
            ui::caption("gracias_spanish", ui::words(Language::Spanish, TextId::ThanksForPlaying), kInk);
        thanks.gameObject().setActive(false);
        end.addComponent<End_screen>().text_final = thanks.gameObject();

        const auto hidden = [](GameObject& o) -> GameObject& {
            o.setActive(false);
            return o;
        };
        kit::CaptionedButton exit =
            kit::captionedButton(scene, column, "button_exit", {360, 340}, {320, 90}, glm::vec4(1.0f),
                                 {"button_exit_text", "", 40, kDark});
        auto& exitStory = kit::press(exit.button, &ButtonExitStory::ExitGame);
        exitStory.variables = variables;
        exitStory.button_text = exit.caption;
        exitStory.ads = services.find<AdMediation>();

        // The More screen's review button and social links, on the same services.
        Button& review = ui::button(scene, column, "button_review", {360, 100}, {240, 80},
                                    ui::caption("review", "★★★★★", kDark));
        kit::press(review, &ReviewExit::ShowReview).reviewService = services.find<ReviewService>();
        auto& follow =
            kit::labelFor<Text_Follow>(scene, column, "text_follow", {330, 220}, {300, 60}, "", 40, kInk);
        follow.language = variables;
        follow.text->alignment = TextAlign::Left;
        Button& twitter = ui::button(scene, column, "button_twitter", {410, 220}, {70, 70}, nullptr);
        kit::press(twitter, &Button_Twitter::ButtonTwitter).urlOpener = opener;
        Button& instagram = ui::button(scene, column, "button_instagram", {500, 220}, {70, 70}, nullptr);
        kit::press(instagram, &Button_Instagram::ButtonInstagram).urlOpener = opener;
        const auto icon = [&](const char* name, glm::vec2 at, const char* glyph) -> GameObject& {
            Image& i = ui::image(scene, column, name, at, {60, 60}, ui::caption(name, glyph, kDark));
            i.raycastTarget = false;  // presses go to the button underneath
            return hidden(i.gameObject());
        };

        auto& t = volumeAt("trigger_end", outside(), {6.0f, 2.0f, 1.0f}).addComponent<trigger_end>();
        t.end_screen = end;
        t.button_exit = hidden(exit.object());
        t.joystick = rig.joystick;
        t.touchscreen = rig.touchpad;
        t.button_instagram = hidden(instagram.gameObject());
        t.button_twitter = hidden(twitter.gameObject());
        t.icon_twitter = icon("icon_twitter", {410, 220}, "t");
        t.icon_instagram = icon("icon_instagram", {500, 220}, "ig");
        t.button_review = hidden(review.gameObject());
    }
};

}  // namespace

void buildScene5(Scene& scene) {
    Chapter5(scene).build();
}

}  // namespace nw

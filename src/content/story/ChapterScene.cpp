/*
 * Sets up what a chapter stands on: the house, the player rig, a camera at the bed and two
 * canvases, then offers helpers that place buttons, messages, sounds and trigger volumes.
 * salonKey(), glassOfWater() and the diary pair use those helpers to wire a prop, its button and
 * its volume to each other. The constructor must run first, since the helpers draw on the house,
 * rig, canvases and variables it fills in. Positions come from named spots, props and doors of the
 * house, with the diary's place on the floor as the exception.
 */
#include "content/story/ChapterScene.hpp"

#include "content/PauseKit.hpp"
#include "content/SoundCaptionsKit.hpp"
#include "content/UiKit.hpp"
#include "content/media/Pictures.hpp"
#include "engine/Physics.hpp"
#include "story/MovementBlock.hpp"
#include "story/chapter1/Button_CloseDiary.hpp"
#include "story/chapter1/Button_OpenDiario.hpp"
#include "story/chapter1/Button_llave.hpp"
#include "story/chapter1/LLave.hpp"
#include "story/chapter1/TextVaso.hpp"
#include "story/chapter1/Vaso2.hpp"
#include "story/chapter1/VasoAgua.hpp"
#include "story/chapter1/boton_vaso.hpp"
#include "story/doors/PuertaSalon.hpp"
#include "story/doors/boton_salon.hpp"

namespace nw::story {

namespace {

// Shared by the player rig and the bed camera, so both face the same way.
constexpr float kBedYawDegrees = 90.0f;

}  // namespace

ChapterScene::ChapterScene(Scene& s) : scene(s), house(buildHouse(s)) {
    // Made before the rest because the look hint, the captions and the pause menu are all handed
    // it below.
    variables = scene.createObject("Variables").addComponent<Variables>();
    rig = buildPlayerRig(scene, house.spot("dormitorio").transform().position(), kBedYawDegrees);
    rig.player->setActive(false);
    rig.joystick->setActive(false);
    rig.movementBlock->addComponent<MovementBlock>().stick = rig.stick;
    // While the player lies still its camera is off; this one sees the room from the bed.
    GameObject& bedView = scene.createObject("camara_cama");
    bedView.transform().setPosition(house.spot("dormitorio").transform().position() + glm::vec3(0, 0.9f, 0));
    bedView.transform().setEulerAngles({-10.0f, kBedYawDegrees, 0.0f});
    bedView.addComponent<Camera>().depth = -1.0f;
    canvas = ui::canvas(scene, "ChapterCanvas", 2);    // above the controls
    overlays = ui::canvas(scene, "OverlayCanvas", 5);  // above the chapter's own layer
    rig.lookHint->language = variables;
    kit::soundCaptions(scene, variables);
    kit::pauseMenu(scene, variables, "Menu");
}

void ChapterScene::stretchAcross(GameObject& element) {
    // The anchors run from x 0 to x 1 at y 0, the bottom edge, so the element's width follows the
    // canvas while its height on screen is kept from the bottom.
    ui::reanchor(element, {0.0f, 0.0f}, {1.0f, 0.0f});
}

kit::CaptionedButton ChapterScene::actionButtonOn(GameObject& layer, const std::string& name) {
    kit::CaptionedButton b = kit::actionButton(scene, layer, name);
    // Only buttons on the chapter's own canvas join the rig's action list. The test compares
    // addresses, so one placed on the overlay canvas is left out, and wireDiary() enters its close
    // button under closers instead.
    if (&layer == canvas.get()) rig.actionButtons->actions.emplace_back(b.button);
    return b;
}

GameObject& ChapterScene::messageObject(const std::string& name, float heightOnScreen) {
    // Centred at 640 and 1200 wide, the label first spans 40 to 1240; stretchAcross() then ties it
    // to the canvas width.
    GameObject& o =
        kit::messageLabel(scene, *canvas, name, {640, heightOnScreen}, {1200, 80}, 34).gameObject();
    stretchAcross(o);
    return o;
}

GameObject& ChapterScene::overlay(GameObject& layer, const std::string& name, glm::vec4 color, bool shown) {
    return kit::overlay(scene, layer, name, color, shown);
}

// `feet` is a point at floor level, which is why prop positions go through floorUnder() before
// they come here.
GameObject& ChapterScene::volumeAt(const std::string& name, glm::vec3 feet, glm::vec3 size) {
    return kit::volume(scene, name, feet, size, kit::VolumeOrigin::Middle);
}

// Keeps the prop's x and z but takes the height from the room's spot, so a volume for something on
// a table still starts at the floor. `room` must be the room the prop stands in, or the height may
// be another floor's.
glm::vec3 ChapterScene::floorUnder(const std::string& prop, const std::string& room) {
    glm::vec3 at = house.prop(prop).transform().position();
    at.y = house.spot(room).transform().position().y;
    return at;
}

// Gives a point `metres` into the room from a doorway, at the height of the door's trigger. With
// the doorway at (4, 1, 2) and the room's spot at (1, 0, 3), the offset is (-3, 0, 1); x is the
// longer part, so 0.8 metres in is (3.2, 1, 2). This relies on walls along the axes and on a spot
// that lies further in than sideways.
glm::vec3 ChapterScene::insideDoor(const std::string& doorName, const std::string& room, float metres) {
    const glm::vec3 doorway = house.door(doorName).trigger->transform().position();
    const glm::vec3 centre = house.spot(room).transform().position();
    glm::vec3 inward = centre - doorway;
    inward.y = 0.0f;
    // Straight in through the doorway: along the axis the doorway crosses.
    inward = std::abs(inward.x) > std::abs(inward.z) ? glm::vec3(glm::sign(inward.x), 0, 0)
                                                     : glm::vec3(0, 0, glm::sign(inward.z));
    return doorway + inward * metres;
}

AudioSource& ChapterScene::sound(const std::string& name, media::Sound clip, bool loop) {
    // media::sound() returns the same clip on each call, so several sources can play one sound
    // without another copy of its samples.
    return kit::sound(scene, name, media::sound(clip), nullptr, loop);
}

void ChapterScene::salonKey() {
    door<boton_salon, PuertaSalon>("salon", "boton_salon");
    auto& take = actionButton<Button_llave>("Button_llave", &Button_llave::CogerLlave);
    take.language = variables;
    // Set before the highlight is offered, because that call dereferences take.llave.
    take.llave = house.prop("llave");
    kit::highlightOffer(scene, *take.llave, {.use = take.gameObject().getComponent<Button>()});
    take.musicSource = sound("sonido_llave", media::Sound::Click);
    // The volume comes last, since it is handed the finished button. It stands on the floor below
    // the key, 1.4 wide and deep and 2 high.
    volumeAt("LLave", floorUnder("llave", "salon"), {1.4f, 2.0f, 1.4f}).addComponent<LLave>().button_llave =
        take.gameObject();
}

GlassOfWater ChapterScene::glassOfWater() {
    // vaso1 carries the offer: its highlight, and the volume on the kitchen floor beneath it.
    // vaso2 carries the Vaso2 component with the message and the drinking sound. The button knows
    // both glasses.
    GlassOfWater g{house.prop("vaso1"), house.prop("vaso2"), message<TextVaso>("TextVaso")};
    boton_vaso& drink = actionButton("boton_vaso", &boton_vaso::DrinkWater);
    drink.language = variables;
    drink.vaso1 = g.vaso1;
    drink.vaso2 = g.vaso2;
    kit::highlightOffer(scene, *g.vaso1, {.use = drink.gameObject().getComponent<Button>()});
    GameObject& volume = volumeAt("VasoAgua", floorUnder("vaso1", "cocina"));
    volume.addComponent<VasoAgua>().button_vaso = drink.gameObject();

    Vaso2& glass = g.vaso2->addComponent<Vaso2>();
    glass.mesh = g.vaso2->getComponent<MeshRenderer>();
    glass.variables = variables;
    glass.text_vaso = g.text_vaso;
    glass.musicSource = sound("sonido_beber", media::Sound::Drinking);
    // The caller gets the same handles that were wired here, so it can add its own steps without
    // looking the props up again.
    return g;
}

GameObject& ChapterScene::diaryVolume() {
    GameObject& diario = house.prop("diario");
    // The diary lies on the floor by the far wall, away from the pill on the bedside table: a "Read
    // diary" shown while the pill is taken would stay on screen until the pill's message has gone.
    const glm::vec3 floor = house.spot("dormitorio").transform().position();
    // Placed before the collider is measured, because the box below is worked out from this
    // height.
    diario.transform().setPosition({2.8f, floor.y + 0.02f, 5.2f});
    // The diary's own collider is the prompt's volume, reaching down to the floor around the bedside.
    auto& box = diario.addComponent<BoxCollider>();
    box.isTrigger = true;
    // The box is set relative to the diary but has to start at the floor. At 0.02 above it the
    // centre is 0.98, and with a height of 2 the box runs from -0.02 to 1.98 around the diary,
    // which is 0 to 2 above the floor. Measuring the height keeps this true if the diary is moved
    // up or down.
    const float aboveFloor =
        diario.transform().position().y - house.spot("dormitorio").transform().position().y;
    box.center = {0.0f, 1.0f - aboveFloor, 0.0f};
    box.size = {1.6f, 2.0f, 1.6f};
    return diario;
}

// Joins the diary's volume, both page sets and the open and close buttons. `volume` is the object
// the buttons know as the diary, and `prompt` receives the open button at the end, once that is
// fully wired.
void ChapterScene::wireDiary(GameObject& volume, PromptTrigger& prompt) {
    // Each page set is the paper with its writing on it.
    const auto pages = [&](const char* name, int language) -> GameObject& {
        // The writing is a child of the paper, so switching the paper on or off takes the text
        // with it. Centred at (280, 350) on a 560 by 700 sheet, it leaves a margin of 20 on each
        // side.
        GameObject& paper =
            ui::image(scene, *overlays, name, {640, 360}, {560, 700}, media::paperPicture()).gameObject();
        ui::image(scene, paper, std::string(name) + "_texto", {280, 350}, {520, 660},
                  media::diaryPages(language))
            .raycastTarget = false;
        return paper;
    };
    // Language 1 is the Spanish set and 0 the English one. Both are built now and hidden, so the
    // buttons can hold either.
    GameObject& es = pages("paginas_diario", 1);
    GameObject& en = pages("paginas_diario_eng", 0);
    es.setActive(false);
    en.setActive(false);
    AudioSource& page = sound("sonido_diario", media::Sound::Paper);
    auto& o = actionButton("Button_OpenDiario", &Button_OpenDiario::OpenDiary);
    auto& c = actionButton("Button_CloseDiary", &Button_CloseDiary::CloseDiary, overlays.get());
    ui::moveTo(c.gameObject(), {1100, 80});
    ui::pin(c.gameObject(), {1.0f, 0.0f});  // in the bottom right corner of any shape
    // The close button sits on the overlay canvas, so actionButtonOn() did not register it; the
    // rig learns of it here.
    rig.actionButtons->closers.emplace_back(c.gameObject().getComponent<Button>());
    // The two buttons have different types, and the casts to their common base let one loop give
    // both the same pages, movement block, volume and sound. A field set on only one would leave
    // opening and closing working on different objects.
    for (DiaryButton* b : {static_cast<DiaryButton*>(&o), static_cast<DiaryButton*>(&c)}) {
        b->variables = variables;
        b->diario = es;
        b->diario_eng = en;
        b->movementBlock = rig.movementBlock;
        b->obj_diario = volume;
        b->musicSource = page;
    }
    o.button_close_diario = c.gameObject();
    o.musicClip = media::sound(media::Sound::Paper);
    kit::highlightOffer(scene, volume, {.use = o.gameObject().getComponent<Button>()});
    prompt.button = o.gameObject();
}

}  // namespace nw::story

#include "content/house/PlayerRig.hpp"

#include "content/UiKit.hpp"
#include "content/media/Pictures.hpp"
#include "content/media/Sounds.hpp"
#include "control/ActionButtons.hpp"
#include "control/Footsteps.hpp"
#include "control/JoyStickLook.hpp"
#include "control/LookPadHint.hpp"
#include "control/JoyStickPlayer.hpp"
#include "control/PlayerMove.hpp"
#include "control/Joystick.hpp"
#include "control/TouchField.hpp"
#include "engine/Engine.hpp"
#include "persistence/PlayerSettings.hpp"

namespace nw {

namespace {

void buildControls(Scene& scene, PlayerRig& rig) {
    GameObject& canvas = ui::canvas(scene, "ControlsCanvas", 1);
    rig.canvas = canvas;
    // The look pad first, so the stick (created later) is hit before it where they meet. It covers the
    // right half of any screen shape above a band at the bottom, which the action buttons keep.
    Image& pad = ui::image(scene, canvas, "TouchField", {0, 0}, {0, 0}, nullptr, {1, 1, 1, 0});
    auto& padRect = *pad.gameObject().getComponent<RectTransform>();
    padRect.anchorMin = {0.5f, 0.0f};
    padRect.anchorMax = {1.0f, 1.0f};
    padRect.sizeDelta = {0.0f, -PlayerRig::kActionBand};
    padRect.anchoredPosition = {0.0f, PlayerRig::kActionBand * 0.5f};
    rig.touchpad = pad.gameObject();
    auto& field = pad.gameObject().addComponent<TouchField>();
    auto& hint = pad.gameObject().addComponent<LookPadHint>();
    hint.pad = field;
    hint.area = pad;
    // Above the pad's middle: clear of the messages in the middle of the screen, on any shape.
    const glm::vec2 padSize = ui::layoutSize(pad.gameObject());
    Text& hintLabel = ui::label(scene, pad.gameObject(), "LookPadHintText", padSize * glm::vec2(0.5f, 0.75f),
                                {340, 80}, "", 26, {1, 1, 1, 0.6f});
    ui::pin(hintLabel.gameObject(), {0.5f, 0.75f});
    hint.label = hintLabel;
    rig.lookHint = hint;
    rig.actionButtons = canvas.addComponent<ActionButtons>();
    Image& stick = ui::image(scene, canvas, "Joystick", {200, 200}, {240, 240},
                             media::disc("joystick_fondo", 240, true), {1, 1, 1, 0.25f});
    ui::pin(stick.gameObject(), {0.0f, 0.0f});  // under the left thumb on any shape
    rig.joystick = stick.gameObject();
    Image& knob = ui::image(scene, stick.gameObject(), "Handle", {120, 120}, {100, 100},
                            media::disc("joystick_mando", 100, false), {1, 1, 1, 0.5f});
    knob.raycastTarget = false;
    // Anchored at the stick's centre: the stick moves the knob by offsets from there and recentres
    // it at (0, 0).
    auto& knobRect = *knob.gameObject().getComponent<RectTransform>();
    knobRect.anchorMin = knobRect.anchorMax = glm::vec2(0.5f);
    knobRect.anchoredPosition = glm::vec2(0.0f);
    rig.handle = knob.gameObject();
    auto& js = stick.gameObject().addComponent<Joystick>();
    js.Handle = knob.gameObject().getComponent<RectTransform>();
    rig.stick = js;
    Image& block =
        ui::image(scene, canvas, "bloqueo_movimiento", {200, 200}, {300, 300}, nullptr, {0, 0, 0, 0});
    ui::pin(block.gameObject(), {0.0f, 0.0f});  // over the stick
    rig.movementBlock = block.gameObject();
    block.gameObject().setActive(false);
}

}  // namespace

PlayerRig buildPlayerRig(Scene& scene, glm::vec3 at, float yawDegrees) {
    PlayerRig rig;
    GameObject& player = scene.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(at);
    player.transform().setEulerAngles({0.0f, yawDegrees, 0.0f});
    rig.player = player;
    rig.controller = player.addComponent<CharacterController>();

    // The body has no model of its own: the camera sits in it, and looking down must not show it.
    GameObject& body = scene.createObject("Cuerpo", &player);
    rig.body = body;

    GameObject& cam = scene.createObject("Main Camera", &player);
    cam.transform().setLocalPosition({0.0f, PlayerRig::kEyeHeight, 0.0f});
    rig.cameraComponent = cam.addComponent<Camera>();
    // The night look: the edges of the view sink into the dark, under a light film grain.
    rig.cameraComponent->vignette = 0.5f;
    rig.cameraComponent->grain = 0.025f;
    rig.camera = cam;

    GameObject& torch = scene.createObject("linternaJugador", &cam);
    torch.transform().setLocalPosition({0.25f, -0.28f, 0.1f});  // held at the right hip: its shadows show
    auto& light = torch.addComponent<Light>();
    light.type = Light::Type::Spot;
    light.color = {1.0f, 0.95f, 0.8f};
    light.intensity = 1.6f;
    light.range = 12.0f;
    light.spotAngle = 40.0f;
    light.castsShadows = true;
    torch.setActive(false);
    rig.flashlight = torch;

    buildControls(scene, rig);
    // Steps while the player walks, by any control; the stick itself stays silent so that holding it
    // against a wall does not walk on the spot.
    GameObject& feet = scene.createObject("pasos", &player);
    auto& steps = feet.addComponent<AudioSource>();
    steps.clip = media::sound(media::Sound::Footsteps);
    steps.loop = true;
    steps.volume = 0.5f;
    auto& stepping = player.addComponent<Footsteps>();
    stepping.body = rig.controller;
    stepping.steps = steps;
    rig.steps = steps;
    auto& walk = player.addComponent<JoyStickPlayer>();
    walk.Joystick = rig.stick;
    walk.movementSpeed = PlayerRig::kMovementSpeed;
    // The keyboard (WASD, arrows) and a gamepad's left stick walk through the named axes. The mover
    // sits on the stick, so whatever switches the stick off (an ending, a death) stops it too, and it
    // rests while the movement block is up.
    auto& keys = rig.joystick->addComponent<PlayerMove>();
    keys.charController = rig.controller;
    keys.block = rig.movementBlock;
    keys.movementSpeed = PlayerRig::kMovementSpeed;
    auto& look = cam.addComponent<JoyStickLook>();
    look.playerBody = player;
    look.mouseSensitivity = PlayerRig::kLookSensitivity;
    if (auto* settings = scene.engine().services().find<SettingsStore>()) look.settings = &settings->values();
    return rig;
}

}  // namespace nw

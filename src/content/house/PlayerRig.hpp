#pragma once
// The player: an object tagged "Player" with its character controller and body, the camera at eye
// height with the flashlight in hand, and the on-screen controls (the stick bottom-left, the look
// pad over the right half of the screen above the action buttons' band) on their own canvas, plus the movement block.
#include "control/ActionButtons.hpp"
#include "control/Joystick.hpp"
#include "control/LookPadHint.hpp"
#include "engine/Physics.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"
#include "engine/Ui.hpp"

namespace nw {

struct PlayerRig {
    static constexpr float kEyeHeight = 1.6f;
    static constexpr float kMovementSpeed = 2.5f;    // metres per second at full deflection
    static constexpr float kLookSensitivity = 8.0f;  // degrees per pixel per second
    static constexpr float kActionBand = 140.0f;     // canvas units at the bottom the look pad leaves free

    Ref<GameObject> player;  // tagged "Player"
    Ref<CharacterController> controller;
    Ref<GameObject> body;
    Ref<GameObject> camera;  // child of the player; looking up and down tilts only this
    Ref<Camera> cameraComponent;
    Ref<GameObject> flashlight;  // the player's spot light, inactive until a chapter switches it on
    Ref<GameObject> canvas;
    Ref<GameObject> joystick;  // the stick's background; its first child is the knob
    Ref<GameObject> handle;
    Ref<Joystick> stick;
    Ref<AudioSource> steps;  // the player's footsteps, heard while walking
    Ref<GameObject> touchpad;
    Ref<GameObject> movementBlock;  // while active the stick cannot be touched
    Ref<ActionButtons> actionButtons;  // the action buttons' one place and the interact key
    Ref<LookPadHint> lookHint;         // its language is the scene's state holder, set by the scene
};

// Builds the rig standing at `at` (feet) facing `yawDegrees` (0 looks north, +z).
PlayerRig buildPlayerRig(Scene& scene, glm::vec3 at, float yawDegrees = 0.0f);

}  // namespace nw

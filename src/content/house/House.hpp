#pragma once
// The house every chapter and the survival run stand in, built from the floor plan (HouseLayout).
//
// How a scene builder dresses it:
//   House house = buildHouse(scene);
//   HouseDoor& d = house.door("salon");              // door names: principal, sala, cocina, salon, ...
//   auto& prompt = d.door->addComponent<PuertaSalon>();   // prompts sit on the door object, whose
//   prompt.button = ...;                                   // trigger box (d.volume) lies around the doorway
//   button.door = d.door; button.musicSource = d.openSound; button.musicSource2 = d.lockedSound;
//   house.light("cocina").setActive(false);          // a room light is on while its object is active
//   house.prop("vaso2") / house.spot("dormitorio") / house.lightSwitch("trastero") ...
//   PlayerRig rig = buildPlayerRig(scene, house.spot("dormitorio").transform().position(), 90);
// The walkways come with the house, so the scenario runner's `walk-to` works in every dressed scene.
// Rooms, doors, lights and props are plain objects with stable names: the house attaches no game
// logic, so every behaviour is the chapter's own component on one of these objects. Props that
// start a scene hidden (the empty glass, the fixed cable, every Ana, the woman, the teddies, the
// survival flashlights, the basement barrier) are built inactive; everything else is active.
// An unknown name passed to an accessor throws: it is a builder fault, logged by the engine.
#include <map>
#include <string>
#include <vector>

#include "content/house/HouseLayout.hpp"
#include "engine/Animator.hpp"
#include "engine/Audio.hpp"
#include "engine/Physics.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"

namespace nw {

struct HouseDoor {
    std::string name;
    // On the hinge: model, solid box (blocks the doorway while closed, turns away with the door),
    // the trigger box around the doorway, the animator ("open" / "close") and three sounds as children.
    Ref<GameObject> door;
    Ref<Animator> animator;
    Ref<BoxCollider> collider;
    Ref<BoxCollider> volume;
    // A second, unturning trigger volume around the doorway, for prompts that live on their own object.
    Ref<GameObject> trigger;
    Ref<AudioSource> openSound, lockedSound, slamSound;
    std::string roomA, roomB;
};

class House final {
public:
    const house::HouseLayout* layout = nullptr;
    Ref<GameObject> root;

    HouseDoor& door(const std::string& name);
    GameObject& spot(const std::string& room);         // the room's centre, at floor level
    GameObject& light(const std::string& room);        // `luz_<room>`
    GameObject& lightSwitch(const std::string& room);  // `interruptor_<room>`: a trigger volume by the door
    GameObject& prop(const std::string& name);

    std::map<std::string, HouseDoor> doors;
    std::map<std::string, Ref<GameObject>> spots, lights, switches, props;
    // The solid box of every piece of furniture (each piece is also a prop): the walkways go round them.
    std::vector<Ref<BoxCollider>> furniture;
};

// Builds the house into the scene; call it before anything that refers to the house.
House buildHouse(Scene& scene, const house::HouseLayout& layout = house::HouseLayout::standard());

}  // namespace nw

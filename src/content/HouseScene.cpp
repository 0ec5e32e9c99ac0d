#include "content/Scenes.hpp"
#include "content/house/House.hpp"
#include "content/house/PlayerRig.hpp"

namespace nw {

// The bare house with the player in the bedroom: for walks, door checks and pictures of the rooms.
void buildHouseScene(Scene& scene) {
    House house = buildHouse(scene);
    buildPlayerRig(scene, house.spot("dormitorio").transform().position(), 90.0f);
}

}  // namespace nw

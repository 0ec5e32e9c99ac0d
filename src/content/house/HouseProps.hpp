#pragma once
// The house's props: furniture and every object the story and the survival run pick up, show or hide.
#include "content/house/House.hpp"

namespace nw {

void addHouseProps(Scene& scene, House& house);

}  // namespace nw

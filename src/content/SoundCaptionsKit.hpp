#pragma once
// The captions for sounds of a scene with a player: one line along the bottom edge, below the action
// buttons' place, naming the sounds that matter.
#include "engine/Scene.hpp"
#include "text/Language.hpp"

namespace nw::kit {

void soundCaptions(Scene& scene, Ref<LanguageSource> language);

}  // namespace nw::kit

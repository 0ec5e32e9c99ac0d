#pragma once
// The pause screen of the chapters and the survival run, and the settings screen it shares with the
// menu. Both sit in a centred column that fits a phone held either way.
#include <string>

#include "engine/Scene.hpp"
#include "text/Language.hpp"

namespace nw::kit {

// The settings screen, hidden, on `canvas`; its Back hides it again.
GameObject& settingsScreen(Scene& scene, GameObject& canvas, Ref<LanguageSource> language);

// A pause button in the top-right corner and the pause screen (Resume, Settings, Leave to
// `leaveScene`, Quit on the desktop) over everything else of the scene.
void pauseMenu(Scene& scene, Ref<LanguageSource> language, const std::string& leaveScene);

// The menu's Settings button (top left) and, on the desktop, Quit (top right), clear of the banner.
// The arrow keys and a gamepad walk the menu's buttons on `menuCanvas` and these two.
void menuOptions(Scene& scene, GameObject& menuCanvas, Ref<LanguageSource> language);

}  // namespace nw::kit

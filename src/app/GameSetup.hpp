#pragma once
// Everything both devices share: folders, the random seed, platform services and the scenes.
#include <string>

#include "app/AppOptions.hpp"

namespace nw {

class Engine;
struct PlatformServices;

// Prepares the engine, creates the desktop's platform services into `platform` (which must outlive
// the engine's use of them) and loads the first scene; false (with a reason) when the data folder or
// an option is unusable.
bool setupGame(Engine& engine, const AppOptions& options, const char* argv0, PlatformServices& platform,
               std::string& error);

}  // namespace nw

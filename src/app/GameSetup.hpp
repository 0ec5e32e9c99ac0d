#pragma once
// Everything both devices share: folders, the random seed, platform services and the scenes.
#include <string>

#include "app/AppOptions.hpp"

namespace nw {

class Engine;
struct PlatformServices;

// Why the game could not be set up, with the exit code it ends with: a bad option is the command
// line's fault (2), an unusable folder the machine's (1).
struct SetupError {
    int exitCode = 0;
    std::string message;
};

// Prepares the engine and creates the desktop's platform services into `platform` (which must
// outlive the engine's use of them), the first scene known but not loaded; false (with the reason)
// when the data folder or an option is unusable.
bool prepareGame(Engine& engine, const AppOptions& options, const char* argv0, PlatformServices& platform,
                 SetupError& error);

void loadFirstScene(Engine& engine, const AppOptions& options);  // --scene's, or the boot scene

// prepareGame, then loadFirstScene.
bool setupGame(Engine& engine, const AppOptions& options, const char* argv0, PlatformServices& platform,
               SetupError& error);

}  // namespace nw

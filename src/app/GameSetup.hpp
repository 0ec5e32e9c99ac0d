#pragma once
// Everything both devices share: folders, the random seed, platform services and the scenes.
#include <string>

#include "app/AppOptions.hpp"

namespace nw {

class Engine;

// Prepares the engine and loads the first scene; false (with a reason) when the data folder is unusable.
bool setupGame(Engine& engine, const AppOptions& options, const char* argv0, std::string& error);

}  // namespace nw

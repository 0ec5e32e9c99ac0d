/*
 * Starts SDL and its helper libraries in two steps and records successes in flags. The destructor
 * shuts down what the flags name, so a start that fails halfway needs no cleanup by the caller.
 * startVideo() must come before startRest().
 */
#include "engine/sdl/SdlSession.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace nw {

SdlSession::~SdlSession() {
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Last, as it closes the SDL subsystems still up, gamepads included.
    if (video_) SDL_Quit();
}

bool SdlSession::startVideo(std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    video_ = true;
    return true;
}

bool SdlSession::startRest(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;  // a machine without sound still plays
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return false;
    }
    ttf_ = true;
    // IMG_Init returns a mask of the formats it has, not an error code.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("cannot start the image library: ") + IMG_GetError();
        return false;
    }
    image_ = true;
    return true;
}

}  // namespace nw

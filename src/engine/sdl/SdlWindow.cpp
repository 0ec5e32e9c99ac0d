/*
 * Opens one SDL window with an OpenGL ES 3.0 context and answers size and fullscreen queries on
 * it. open() must succeed before the other methods are used, since they pass the window handle
 * straight to SDL. A failed open() keeps what it had already created, and the destructor releases
 * it.
 */
#include "engine/sdl/SdlWindow.hpp"

#include <cmath>

namespace nw {

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const std::string& title, glm::ivec2 size, bool fullscreen, bool vsync,
                     std::string& error) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL ES 3.0: ") + SDL_GetError();
        return false;
    }
#ifndef __EMSCRIPTEN__  // a browser paces the frames with its display itself (engine/sdl/FrameLoop)
    // Adaptive sync where the driver has it, plain sync otherwise.
    if (vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!vsync) SDL_GL_SetSwapInterval(0);
#else
    (void)vsync;
#endif
    return true;
}

void SdlWindow::setIcon(const std::vector<unsigned char>& squareRgba) {
    // Finds the side from the byte count, then checks it back: 4096 bytes are 1024 pixels, side
    // 32, and 32 * 32 * 4 is 4096 again. 600 bytes round to side 12, which needs 576, so that icon
    // is ignored, as is an empty one.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(squareRgba.size() / 4))));
    if (side == 0 || static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4 != squareRgba.size())
        return;
    // SDL copies the pixels, so the surface may borrow them for this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(squareRgba.data()), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::toggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain fullscreen bit, so either mode counts as
    // full.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

glm::ivec2 SdlWindow::size() const {
    glm::ivec2 s{0};
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 SdlWindow::drawableSize() const {
    glm::ivec2 s{0};
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

}  // namespace nw

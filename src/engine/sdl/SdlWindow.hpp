#pragma once
// The game's window and its OpenGL ES 3.0 context.
#include <SDL.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace nw {

class SdlWindow final {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    bool open(const std::string& title, glm::ivec2 size, bool fullscreen, bool vsync, std::string& error);
    void toggleFullscreen();
    bool fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    void setFullscreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }
    SDL_Window* handle() const { return window_; }
    void setIcon(const std::vector<unsigned char>& squareRgba);  // top row first
    glm::ivec2 size() const;          // in SDL's window units (what mouse events use)
    glm::ivec2 drawableSize() const;  // in pixels
    void present() { SDL_GL_SwapWindow(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace nw

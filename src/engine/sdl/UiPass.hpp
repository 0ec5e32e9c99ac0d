#pragma once
// The on-screen pass: every canvas by sort order, its elements in hierarchy order (later on top) —
// images with their colour (and a button's tint), sprites, captions and labels.
#include <glm/glm.hpp>
#include <string>

#include "engine/Ui.hpp"
#include "engine/sdl/GlProgram.hpp"
#include "engine/sdl/SpriteTextures.hpp"
#include "engine/sdl/TextCache.hpp"

namespace nw {

class Scene;
class GameObject;

class UiPass final {
public:
    UiPass() = default;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;
    ~UiPass();

    bool create(std::string& error);
    // Without a font the pass still draws everything but text; the reason goes to `error`.
    bool openFont(const std::string& fontPath, std::string& error) { return text_.open(fontPath, error); }
    void draw(const Scene& scene, glm::ivec2 screen);

    // The caption's letter size that fills a rectangle the way a button's label does.
    static int captionPixelSize(const std::string& caption, const Rect& rect);

private:
    void drawTree(const GameObject& object);
    void drawImage(const Image& image, const Rect& rect);
    void drawText(const Text& text, const Rect& rect, float scale);
    void drawCaption(const Sprite& sprite, const Rect& rect, glm::vec4 color);
    void fill(const Rect& rect, glm::vec4 color);
    void blit(const GlTexture& texture, const Rect& rect, glm::vec4 color);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLint rectLoc_ = -1, screenLoc_ = -1, colorLoc_ = -1, texturedLoc_ = -1, samplerLoc_ = -1;
    TextCache text_;
    SpriteTextures sprites_;
};

}  // namespace nw

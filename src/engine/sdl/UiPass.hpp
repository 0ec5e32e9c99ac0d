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
    struct Program {
        GlProgram program;
        GLint rect = -1, screen = -1, color = -1, sampler = -1;
        bool build(const char* fragment, std::string& error);
    };
    void fill(const Rect& rect, glm::vec4 color);
    void blit(const GlTexture& texture, const Rect& rect, glm::vec4 color);
    void quad(Program& p, const Rect& rect, glm::vec4 color);  // switches program only when it must

    Program plain_, textured_;
    const Program* current_ = nullptr;
    GLuint vao_ = 0, vbo_ = 0;
    TextCache text_;
    SpriteTextures sprites_;
};

}  // namespace nw

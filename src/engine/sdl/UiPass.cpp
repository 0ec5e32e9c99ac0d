/*
 * Draws the interface as flat quads over whatever is already on the screen. draw() gathers the
 * canvas roots, sorts them, sets the GL state and walks each tree with drawTree(), which sends
 * images and texts through drawImage(), drawText() and drawCaption() to fill() or blit(), and
 * those to quad(). create() has to succeed first. The quads share current_, so the program changes
 * only when the kind of quad does.
 */
#include "engine/sdl/UiPass.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace nw {
namespace {

// uRect is in pixels with y upwards: on a screen 800 wide, x = 400 maps to 400 / 800 * 2 - 1 = 0,
// the middle. The v coordinate is flipped because a picture's first row lies at v = 0 but belongs
// at the top.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vec2 p = uRect.xy + aCorner * uRect.zw;
    vUv = vec2(aCorner.x, 1.0 - aCorner.y);
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Two programs rather than one with a switch: a software renderer runs both sides of a branch, so a
// plain panel would pay for a texture read at every pixel it covers.
const char* kPlainFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";

const char* kTexturedFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * uColor;
}
)";

constexpr float kCaptionFill = 0.62f;    // a caption's letters fill this share of its height
constexpr float kCaptionMargin = 0.94f;  // and at most this share of its width

}  // namespace

UiPass::~UiPass() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiPass::Program::build(const char* fragment, std::string& error) {
    if (!program.build(kVertex, fragment, error)) return false;
    rect = program.uniform("uRect");
    screen = program.uniform("uScreen");
    color = program.uniform("uColor");
    sampler = program.uniform("uTexture");
    return true;
}

bool UiPass::create(std::string& error) {
    if (!plain_.build(kPlainFragment, error) || !textured_.build(kTexturedFragment, error)) return false;
    // One unit square as two triangles; the vertex shader stretches it to the wanted rectangle.
    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    return true;
}

void UiPass::draw(const Scene& scene, glm::ivec2 screen) {
    std::vector<const GameObject*> roots;
    // Roots must have no parent, so a Canvas nested in another is drawn as part of its root's tree
    // and its sortOrder has no effect.
    for (const auto& o : scene.objects())
        if (!o->parent() && o->getComponent<Canvas>() && o->activeInHierarchy()) roots.push_back(o.get());
    // Stable, so canvases with equal sortOrder keep their order in the scene.
    std::stable_sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
        return a->getComponent<Canvas>()->sortOrder < b->getComponent<Canvas>()->sortOrder;
    });
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Both programs get the screen size up front, since uniforms belong to a program and quad()
    // does not set this one.
    for (Program* p : {&plain_, &textured_}) {
        p->program.use();
        glUniform2f(p->screen, static_cast<float>(screen.x), static_cast<float>(screen.y));
        glUniform1i(p->sampler, 0);
    }
    current_ = &textured_;  // the last one used above
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    for (const GameObject* root : roots) drawTree(*root);
    glBindVertexArray(0);
    // The caches are pruned once the drawing is over, as the pointers they hand out die with their
    // entries.
    text_.endFrame();
    sprites_.endFrame();
}

void UiPass::drawTree(const GameObject& object) {
    // Returning here skips the whole subtree. An object without a RectTransform draws nothing
    // itself, but its children are still visited.
    if (!object.activeInHierarchy() || object.markedForDestroy()) return;
    if (const auto* rt = object.getComponent<RectTransform>()) {
        const Rect rect = rt->screenRect();
        if (const auto* image = object.getComponent<Image>(); image && image->isActiveAndEnabled())
            drawImage(*image, rect);
        if (const auto* text = object.getComponent<Text>(); text && text->isActiveAndEnabled())
            drawText(*text, rect, rt->scale());
    }
    for (const GameObject* child : object.children()) drawTree(*child);
}

// Takes the first that applies: the sprite's picture, a plain rectangle when there is neither
// picture nor caption, or the caption.
void UiPass::drawImage(const Image& image, const Rect& rect) {
    glm::vec4 color = image.color;
    const Button* button = image.gameObject().getComponent<Button>();
    if (button) color *= button->tint();
    if (color.a <= 0.0f) return;
    const Sprite* sprite = image.sprite.get();
    if (const GlTexture* picture = sprites_.get(image.sprite)) return blit(*picture, rect, color);
    if (!sprite || sprite->caption.empty()) return fill(rect, color);
    // A button's caption sits on a plate of the button's colour; a bare caption is letters only.
    if (button) {
        fill(rect, color);
        // The letters keep their own colour and take just the plate's alpha: a caption alpha of
        // 0.8 on a plate at 0.5 gives 0.4.
        drawCaption(*sprite, rect, {glm::vec3(sprite->captionColor), sprite->captionColor.a * color.a});
    } else {
        drawCaption(*sprite, rect, sprite->captionColor * color);
    }
}

int UiPass::captionPixelSize(const std::string& caption, const Rect& rect) {
    const auto lines = 1 + std::count(caption.begin(), caption.end(), '\n');
    // A height of 100 gives 62 for one line and 31 for two. An empty rectangle still gives 1.
    return std::max(1, static_cast<int>(rect.height * kCaptionFill / static_cast<float>(lines)));
}

void UiPass::drawCaption(const Sprite& sprite, const Rect& rect, glm::vec4 color) {
    int size = captionPixelSize(sprite.caption, rect);
    const GlTexture* letters = text_.get(sprite.caption, size, 0, TextAlign::Center);
    if (letters && letters->width() > rect.width * kCaptionMargin) {
        // The first texture serves as a measurement, and the size shrinks in proportion: letters
        // 400 wide at size 62 in a rectangle of 200 become 62 * 200 * 0.94 / 400 = 29. The result
        // is not measured again.
        size = static_cast<int>(size * rect.width * kCaptionMargin / static_cast<float>(letters->width()));
        letters = text_.get(sprite.caption, size, 0, TextAlign::Center);
    }
    if (!letters) return;
    const float w = static_cast<float>(letters->width()), h = static_cast<float>(letters->height());
    // Whole-pixel positions keep the letters' texels on the screen's pixels, so filtering does not
    // smear them.
    blit(*letters,
         {std::round(rect.x + (rect.width - w) * 0.5f), std::round(rect.y + (rect.height - h) * 0.5f), w, h},
         color);
}

void UiPass::drawText(const Text& text, const Rect& rect, float scale) {
    if (text.color.a <= 0.0f || text.text.empty()) return;
    const int size = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
    // At least 1, because a wrap width of 0 would mean no wrapping at all.
    const int wrap = std::max(1, static_cast<int>(rect.width));
    const GlTexture* letters = text_.get(text.text, size, wrap, text.alignment);
    if (!letters) return;
    const float w = static_cast<float>(letters->width()), h = static_cast<float>(letters->height());
    float x = rect.x + (rect.width - w) * 0.5f;
    if (text.alignment == TextAlign::Left) x = rect.x;
    if (text.alignment == TextAlign::Right) x = rect.x + rect.width - w;
    blit(*letters, {std::round(x), std::round(rect.y + (rect.height - h) * 0.5f), w, h}, text.color);
}

void UiPass::quad(Program& p, const Rect& rect, glm::vec4 color) {
    // This holds as long as nothing else changes the program during draw(), which sets current_
    // afresh.
    if (current_ != &p) {
        p.program.use();
        current_ = &p;
    }
    glUniform4f(p.rect, rect.x, rect.y, rect.width, rect.height);
    glUniform4fv(p.color, 1, glm::value_ptr(color));
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

void UiPass::fill(const Rect& rect, glm::vec4 color) {
    quad(plain_, rect, color);
}

void UiPass::blit(const GlTexture& texture, const Rect& rect, glm::vec4 color) {
    // Relies on texture unit 0 being active, as draw() left it; the sampler reads that unit.
    glBindTexture(GL_TEXTURE_2D, texture.id());
    quad(textured_, rect, color);
}

}  // namespace nw

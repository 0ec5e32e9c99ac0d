/*
 * Converts the page's safe-area paddings from CSS pixels to drawing-buffer pixels. In the browser,
 * read() lets a script fill six floats and passes them to toBuffer(), which scales each axis and
 * shrinks facing insets that would cross. Elsewhere read() gives zero insets.
 */
#include "platform/BrowserSafeArea.hpp"

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace nw {

namespace {

// An infinite inset would make fitPair() multiply infinity by zero and yield NaN.
float nonNegative(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 0.0f;
}

// Two insets facing each other that would cross leave the middle pixel between them.
void fitPair(float& a, float& b, float length) {
    const float sum = a + b;
    if (sum <= length || sum <= 0.0f) return;
    // Insets of 600 and 600 on a length of 1000 are scaled by 999/1200 to 499.5 each, leaving one
    // pixel.
    const float keep = std::max(0.0f, length - 1.0f) / sum;
    a *= keep;
    b *= keep;
}

}  // namespace

SafeAreaInsets BrowserSafeArea::toBuffer(const SafeAreaInsets& css, float cssWidth, float cssHeight,
                                         int bufferWidth, int bufferHeight) {
    // Written as negated comparisons so that a NaN size is refused along with zero, before the
    // divisions.
    if (!(cssWidth > 0.0f) || !(cssHeight > 0.0f) || bufferWidth <= 0 || bufferHeight <= 0) return {};
    const float sx = static_cast<float>(bufferWidth) / cssWidth;
    const float sy = static_cast<float>(bufferHeight) / cssHeight;
    SafeAreaInsets out{.left = nonNegative(css.left) * sx,
                       .right = nonNegative(css.right) * sx,
                       .top = nonNegative(css.top) * sy,
                       .bottom = nonNegative(css.bottom) * sy};
    fitPair(out.left, out.right, static_cast<float>(bufferWidth));
    fitPair(out.top, out.bottom, static_cast<float>(bufferHeight));
    return out;
}

#ifdef __EMSCRIPTEN__
SafeAreaInsets BrowserSafeArea::read(int bufferWidth, int bufferHeight) {
    // left, right, top, bottom, then the canvas's CSS width and height; zeros when the page has none.
    float m[6] = {0, 0, 0, 0, 0, 0};
    // $0 is the byte address of m; shifting by 2 turns it into an index of 4-byte floats. An early
    // return leaves the zeros, and toBuffer() answers a zero size with no insets.
    EM_ASM(
        {
            var probe = document.getElementById('nw-safe-area');
            var canvas = Module.canvas;
            if (!probe || !canvas) return;
            var style = getComputedStyle(probe);
            var box = canvas.getBoundingClientRect();
            var at = $0 >> 2;
            HEAPF32[at + 0] = parseFloat(style.paddingLeft) || 0;
            HEAPF32[at + 1] = parseFloat(style.paddingRight) || 0;
            HEAPF32[at + 2] = parseFloat(style.paddingTop) || 0;
            HEAPF32[at + 3] = parseFloat(style.paddingBottom) || 0;
            HEAPF32[at + 4] = box.width;
            HEAPF32[at + 5] = box.height;
        },
        m);
    return toBuffer({.left = m[0], .right = m[1], .top = m[2], .bottom = m[3]}, m[4], m[5], bufferWidth,
                    bufferHeight);
}
#else
SafeAreaInsets BrowserSafeArea::read(int, int) {
    return {};
}
#endif

}  // namespace nw

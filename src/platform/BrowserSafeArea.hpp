#pragma once
// A phone's notch, rounded corners and gesture bar, as the page knows them: env(safe-area-inset-*)
// is the padding of a hidden element of the page (web/shell.html), in CSS pixels. The browser's
// main loop reads it each frame and hands the engine the insets in drawing-buffer pixels.
#include "engine/Engine.hpp"

namespace nw {

class BrowserSafeArea final {
public:
    // Insets measured in CSS pixels on a canvas of cssWidth x cssHeight, in the pixels of its
    // drawing buffer (bufferWidth x bufferHeight). Each axis scales on its own; insets never go
    // below zero nor, together, past the buffer. No CSS size: no insets.
    static SafeAreaInsets toBuffer(const SafeAreaInsets& css, float cssWidth, float cssHeight,
                                   int bufferWidth, int bufferHeight);

    // The page's insets for a drawing buffer of that size; zero outside the browser or without the
    // page's probe element.
    static SafeAreaInsets read(int bufferWidth, int bufferHeight);
};

}  // namespace nw

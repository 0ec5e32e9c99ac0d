/*
 * Picks the share of the screen's resolution for the 3D view, the player's choice first.
 */
#include "engine/DeviceSettings.hpp"

#include <algorithm>
#include <cmath>

namespace nw {

float DeviceSettings::renderScaleFor(int width, int height) const {
    return renderScale ? *renderScale : automaticRenderScale(width, height);
}

float DeviceSettings::automaticRenderScale(int width, int height) {
    const double pixels = static_cast<double>(std::max(1, width)) * static_cast<double>(std::max(1, height));
    // The share scales both sides, hence the root: 1920x1080 gives 0.667, rounded to 0.65.
    const double share = std::sqrt(kAutomaticViewPixels / pixels);
    return std::clamp(static_cast<float>(std::round(share * 20.0) / 20.0), 0.5f, 1.0f);
}

}  // namespace nw

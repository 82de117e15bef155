/*
 * Turns the screen size into one canvas scale, falling back to 1 when the constant scale or
 * reference size is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Vexo::Engine {

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0.0f ? constantScale_ : 1.0f;
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
    const float ratioW = static_cast<float>(screenWidth) / referenceResolution_.x;
    const float ratioH = static_cast<float>(screenHeight) / referenceResolution_.y;
    if (matchMode_ == ScreenMatchMode::Expand) return std::min(ratioW, ratioH);
    const float logW = std::log2(ratioW);
    const float logH = std::log2(ratioH);
    const float m = std::clamp(match_, 0.0f, 1.0f);
    // Logs make opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, not 1.25.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace Vexo::Engine

#include "game/UI/SafeArea/SafeAreaModuleView.h"

#include <algorithm>

#include "engine/scene/Screen.h"

namespace Vexo {

void SafeAreaModuleView::SetArea(Engine::Rect area) {
    const float w = static_cast<float>(std::max(1, Engine::Screen::Width()));
    const float h = static_cast<float>(std::max(1, Engine::Screen::Height()));
    const float top = (area.y + area.height) / h;
    const float bottom = area.y / h;
    // A cut-out alone or a home bar alone is enough: each inset is taken on its own, and one
    // of 1.5 % or less (rounded corners, a hairline) is left out.
    const bool topInset = top < 1.0f - IgnoredInset;
    const bool bottomInset = bottom > IgnoredInset;
    isSpecial_ = topInset || bottomInset;
    if (isSpecial_) {
        anchorMin_ = {std::clamp(area.x / w, 0.0f, 1.0f),
                      bottomInset ? std::clamp(bottom, 0.0f, 1.0f) : 0.0f};
        anchorMax_ = {std::clamp((area.x + area.width) / w, 0.0f, 1.0f),
                      topInset ? std::clamp(top, 0.0f, 1.0f) : 1.0f};
    } else {
        anchorMin_ = {0.0f, 0.0f};
        anchorMax_ = {1.0f, 1.0f};
    }
}

void SafeAreaModuleView::SetArea(float cutoutHeightNormalized) {
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    SetArea(Engine::Rect{0.0f, h * cutoutHeightNormalized, w, (1.0f - 2.0f * cutoutHeightNormalized) * h});
}

void SafeAreaModuleView::UseCutouts(bool flagTop, bool flagBottom) {
    if (auto* band = topCutout.Get()) band->SetAnchorMin({0.0f, flagTop ? anchorMax_.y : 1.0f});
    if (auto* band = bottomCutout.Get()) band->SetAnchorMax({1.0f, flagBottom ? anchorMin_.y : 0.0f});
}

}  // namespace Vexo

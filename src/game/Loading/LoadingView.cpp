#include "game/Loading/LoadingView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Vexo {

void LoadingView::Report(float value) {
    // A sink must take whatever it is given: NaN and values out of range pin to the ends.
    value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (barFill) {
        auto anchor = barFill->AnchorMax();
        anchor.x = value_;
        barFill->SetAnchorMax(anchor);
    }
}

void LoadingView::ShowMessage(const std::string& text) {
    if (!message) return;
    message->SetText(text);
    message->Owner().SetActive(true);
}

}  // namespace Vexo

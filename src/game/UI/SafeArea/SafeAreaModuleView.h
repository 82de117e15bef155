#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "game/Framework/View.h"

namespace Vexo {

// Measures the screen's safe area once and keeps it as normalised anchors (0 to 1, origin at
// the lower left). Its template holds the two bands that could cover a cut-out at the top and
// a home bar at the bottom; the game leaves both without height.
class SafeAreaModuleView final : public Engine::TemplateComponent<SafeAreaModuleView, View> {
public:
    static constexpr std::string_view Name = "SafeAreaModuleView";
    // An inset of this share of the screen's height or less is no inset.
    static constexpr float IgnoredInset = 0.015f;

    Engine::Ref<Engine::RectTransform> topCutout;
    Engine::Ref<Engine::RectTransform> bottomCutout;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(SafeAreaModuleView, topCutout, bottomCutout);
    }

    // Whether any inset counts: a top or a bottom band above IgnoredInset, each on its own.
    bool IsSpecial() const { return isSpecial_; }
    Engine::Vector2 AnchorMin() const { return anchorMin_; }
    Engine::Vector2 AnchorMax() const { return anchorMax_; }

    // The safe rectangle in screen pixels, lower-left origin, on the current screen size.
    void SetArea(Engine::Rect area);
    // A band of that share of the height at the top and at the bottom.
    void SetArea(float cutoutHeightNormalized);
    // Lets the bands cover what lies outside the safe area, or gives them no height.
    void UseCutouts(bool flagTop, bool flagBottom);

    SafeAreaModuleView() = default;
    SafeAreaModuleView(const SafeAreaModuleView&) = default;

private:
    bool isSpecial_ = false;
    Engine::Vector2 anchorMin_{0.0f, 0.0f};
    Engine::Vector2 anchorMax_{1.0f, 1.0f};
};

}  // namespace Vexo

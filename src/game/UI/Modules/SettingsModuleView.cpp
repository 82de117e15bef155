/*
 * Finds the overlay's show and hide animation, moves the gear between its two places and reads
 * those places from the template. PlaceGear also writes the place into the slide component, so
 * later slides use the same end points.
 */
#include "game/UI/Modules/SettingsModuleView.h"

#include <nlohmann/json.hpp>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateValues.h"
#include "engine/tween/Tween.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"
#include "game/UI/Animation/Canvases/AnimationCanvasOverlaySettings.h"
#include "game/UI/Animation/Canvases/CanvasAnimationSteps.h"

namespace Vexo {

CanvasAnimation* SettingsModuleView::GetCanvasAnimation() {
    // Looked up on first use and then kept; while nothing has been found, each call looks again.
    if (!*canvasAnimation_) *canvasAnimation_ = Engine::Ref<CanvasAnimation>(GetComponent<CanvasAnimation>());
    return canvasAnimation_->Get();
}

void SettingsModuleView::PlaceGear(GearSpot spot, bool shown) {
    if (spot == *spot_) return;
    auto* slide = GetComponent<AnimationCanvasOverlaySettings>();
    // Without the slide or its column spot_ keeps its old value, so a later call for the same spot
    // tries again.
    if (slide == nullptr) return;
    auto* column = slide->buttonRoot.Get();
    if (column == nullptr) return;
    const GearPlace& place = spot == GearSpot::Header ? headerPlace : sidePlace;
    // A slide in flight was heading for the old spot; the column starts afresh from the new one.
    Tweens::Kill(CanvasAnimationSteps::Tag(*slide), false);
    slide->positionShown = place.positionShown;
    slide->positionHidden = place.positionHidden;
    // Equal minimum and maximum anchors make a single point, from which the position is measured.
    column->SetAnchorMin(place.anchor);
    column->SetAnchorMax(place.anchor);
    column->SetAnchoredPosition(shown ? place.positionShown : place.positionHidden);
    *spot_ = spot;
}

}  // namespace Vexo

namespace Vexo::Engine {

SettingsModuleView::GearPlace TemplateValue<SettingsModuleView::GearPlace>::Read(
    const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
    // All three keys are required: {"anchor": [1, 1]} alone is reported through Fail, and the
    // struct's default anchor does not stand in for a missing one.
    if (!json.is_object() || !json.contains("anchor") || !json.contains("positionShown") ||
        !json.contains("positionHidden"))
        context.Fail(
            field,
            "must be {\"anchor\": [x, y], \"positionShown\": [x, y], \"positionHidden\": [x, y]}, not " +
                json.dump());
    SettingsModuleView::GearPlace place;
    place.anchor = TemplateValue<Vector2>::Read(json["anchor"], context, field);
    place.positionShown = TemplateValue<Vector2>::Read(json["positionShown"], context, field);
    place.positionHidden = TemplateValue<Vector2>::Read(json["positionHidden"], context, field);
    return place;
}

}  // namespace Vexo::Engine

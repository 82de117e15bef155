/*
 * Moves and scales an element for the safe area whenever it is enabled, by way of the shared
 * module.
 */
#include "game/UI/SafeArea/SafeAreaShift.h"

#include "engine/scene/RectTransform.h"
#include "game/UI/SafeArea/SafeAreaModule.h"

namespace Vexo {

void SafeAreaShift::Apply(Engine::Vector2 shift, float scale) {
    auto* rect = GetRectTransform();
    if (rect == nullptr) return;
    // Stored once: authored (10, 5) with shift (0, -20) gives (10, -15) on every call.
    if (!*authoredPosition_) *authoredPosition_ = rect->AnchoredPosition();
    rect->SetAnchoredPosition(**authoredPosition_ + shift);
    rect->SetLocalScale({scale, scale, scale});
}

void SafeAreaShift::OnEnable() {
    if (const auto module = SafeAreaModule::Shared()) module->SetShift(this);
}

}  // namespace Vexo

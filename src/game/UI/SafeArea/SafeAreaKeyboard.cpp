/*
 * Sizes the panel on each enable, through SafeAreaModule, which calls back into Grow.
 */
#include "game/UI/SafeArea/SafeAreaKeyboard.h"

#include "engine/scene/RectTransform.h"
#include "game/UI/SafeArea/SafeAreaModule.h"

namespace Vexo {

void SafeAreaKeyboard::Grow(float extra) {
    auto* rect = GetRectTransform();
    if (rect == nullptr) return;
    // Read once, before the first growth: 200 with an extra of 30 gives 230 every time.
    if (!*authoredHeight_) *authoredHeight_ = rect->SizeDelta().y;
    rect->SetSizeDelta({rect->SizeDelta().x, **authoredHeight_ + extra});
}

void SafeAreaKeyboard::OnEnable() {
    if (const auto module = SafeAreaModule::Shared()) module->SetKeyboardHeight(this);
}

}  // namespace Vexo

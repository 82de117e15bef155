/*
 * Anchors the rect to the safe area as fractions of the screen and zeroes both offsets, so its
 * edges sit exactly on the anchors: area.x 100 on a width of 2000 gives 0.05.
 */
#include "engine/ui/SafeArea.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace Vexo::Engine {

void SafeArea::Layout() {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const Rect area = Screen::SafeArea();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    rect->SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

}  // namespace Vexo::Engine

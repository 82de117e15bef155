#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Vexo {

// A scrolled list grows and shrinks with its rows: its height becomes what its layout group
// needs for the rows that are switched on. A list without a layout group keeps its height.
inline void FitHeightToLayout(Engine::RectTransform& content) {
    if (const auto* group = content.Owner().GetComponent<Engine::HorizontalOrVerticalLayoutGroup>())
        content.SetSizeDelta({content.SizeDelta().x, group->PreferredSize(1)});
}

}  // namespace Vexo

/*
 * Positions an object's children by their index, with the formula left to the subclass.
 */
#include "game/UI/WorldMap2D/LayoutHelperBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Debug.h"

namespace Vexo {

void LayoutHelperBase::UpdateLayout() {
    // Checked here because the subclasses' position methods use mapData without a test.
    if (!mapData) {
        Debug::LogError("[LayoutHelperBase] UpdateLayout without its map data on " + Owner().Name());
        return;
    }
    int index = 0;
    for (const auto& child : Owner().Children())
        child->GetTransform().SetLocalPosition(GetPositionOfChild(index++));
}

}  // namespace Vexo

/*
 * Sets an object's local position from its fragment index and map coordinates; without map data it
 * stays put.
 */
#include "game/UI/WorldMap2D/PointCoordinatesTranslator.h"

#include "engine/scene/Transform.h"

namespace Vexo {

void PointCoordinatesTranslator::Translate() {
    if (!mapData) return;
    GetTransform().SetLocalPosition(mapData->TranslatorPosition(fragmentIndex, coordinates));
}

}  // namespace Vexo

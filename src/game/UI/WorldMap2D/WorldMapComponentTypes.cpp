/*
 * Registers the world map's component classes with the engine's component registry, so that view
 * templates can name them. The list covers the map view, its camera control, the level and chest
 * markers, the portraits, the fragment renderers and the layout nodes.
 */
#include "game/UI/WorldMap2D/WorldMapComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateLoader.h"
#include "game/UI/WorldMap2D/DisplayBorder.h"
#include "game/UI/WorldMap2D/DisplayDecorMain.h"
#include "game/UI/WorldMap2D/DisplayRoad.h"
#include "game/UI/WorldMap2D/DisplayWorld.h"
#include "game/UI/WorldMap2D/LayoutHelperBase.h"
#include "game/UI/WorldMap2D/MapCameraClickArea.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"
#include "game/UI/WorldMap2D/MapChestView.h"
#include "game/UI/WorldMap2D/MapLevelView.h"
#include "game/UI/WorldMap2D/MapLevelViewsChunk.h"
#include "game/UI/WorldMap2D/PointCoordinatesTranslator.h"
#include "game/UI/WorldMap2D/PortraitView.h"
#include "game/UI/WorldMap2D/WorldMapView.h"

namespace Vexo {

// One call per concrete class. A new map component that a template is to name needs its own line
// here, and its header among the includes, because Register needs the complete type.
void RegisterWorldMapComponentTypes() {
    Engine::ComponentTypes::Register<WorldMapView>();
    Engine::ComponentTypes::Register<MapCameraControl>();
    Engine::ComponentTypes::Register<MapCameraClickArea>();
    Engine::ComponentTypes::Register<MapCameraControlBlocker>();
    Engine::ComponentTypes::Register<MapLevelViewsChunk>();
    Engine::ComponentTypes::Register<MapLevelViewStep1>();
    Engine::ComponentTypes::Register<MapLevelViewStep2>();
    Engine::ComponentTypes::Register<MapChestView>();
    // Only the two final portrait classes are listed: their base PortraitView has a pure virtual
    // PositionOffset and can't be instantiated.
    Engine::ComponentTypes::Register<UserPortraitView>();
    Engine::ComponentTypes::Register<FriendPortraitView>();
    Engine::ComponentTypes::Register<DisplayWorld>();
    Engine::ComponentTypes::Register<DisplayBorder>();
    Engine::ComponentTypes::Register<DisplayRoad>();
    Engine::ComponentTypes::Register<DisplayDecorMain>();
    Engine::ComponentTypes::Register<DisplayDecorFillers>();
    Engine::ComponentTypes::Register<LayoutWorlds>();
    Engine::ComponentTypes::Register<LayoutBorders>();
    Engine::ComponentTypes::Register<LayoutRoads>();
    Engine::ComponentTypes::Register<PointCoordinatesTranslator>();
}

}  // namespace Vexo

/*
 * Calls both MapScreens routes in turn and checks that the registered router receives exactly one
 * controller name from each, in call order; the ScriptedPlayer must exist first because it links
 * the floors the calls rely on.
 */
#include <gtest/gtest.h>

#include "game/Framework/Services.h"
#include "game/Gameplay/MapScreens.h"
#include "support/RecordingRouter.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::RecordingRouter;
using Testing::ScriptedPlayer;

TEST(MapScreensTest, TheLevelRulesRouteToTheScreensTheEntryHandedOver) {
    ScriptedPlayer player;  // links the floors as the entry does
    auto router = std::make_shared<RecordingRouter>();
    Services::Register<IRouter>(router);
    MapScreens::RouteToWorldMap();
    MapScreens::RouteToUniverseSelect();
    EXPECT_EQ(router->routes, (std::vector<std::string>{"WorldMapController", "UniverseSelectController"}));
}

}  // namespace
}  // namespace Vexo

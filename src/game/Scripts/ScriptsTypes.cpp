/*
 * Registers each early script type with the engine's component types, one call per type. A script
 * added to this group needs both its include and its own Register call here.
 */
#include "game/Scripts/ScriptsTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/Scripts/AdManagerEarly.h"
#include "game/Scripts/AdManagerv2.h"
#include "game/Scripts/AdsSdkStarter.h"
#include "game/Scripts/MissionAdsScript.h"
#include "game/Scripts/PubMissionAction.h"
#include "game/Scripts/SampleAdsScript.h"
#include "game/Scripts/pubMission.h"

void RegisterScriptsTypes() {
    using Vexo::Engine::ComponentTypes;
    ComponentTypes::Register<SampleAdsScript>();
    ComponentTypes::Register<MissionAdsScript>();
    ComponentTypes::Register<AdManagerv2>();
    ComponentTypes::Register<AdManagerEarly>();
    ComponentTypes::Register<AdsSdkStarter>();
    ComponentTypes::Register<pubMission>();
    // A separate type from pubMission, despite the similar name, so it needs its own registration.
    ComponentTypes::Register<PubMissionAction>();
}

/*
 * Passes the component's start on to the mission start of its ad operations.
 */
#include "game/Scripts/MissionAdsScript.h"

void MissionAdsScript::Start() {
    Ads().MissionStart();
}

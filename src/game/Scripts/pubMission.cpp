/*
 * Changes the mission count through a local MissionCounter, keeping no count in the component.
 */
#include "game/Scripts/pubMission.h"

#include "game/Framework/Ads/MissionCounter.h"

void pubMission::Start() {
    Vexo::MissionCounter counter;
    if (commencement)
        counter.Set(0);
    else
        counter.Increment();
}

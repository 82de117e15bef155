/*
 * Passes both template fields to the ad operations when the component starts.
 */
#include "game/Scripts/SampleAdsScript.h"

void SampleAdsScript::Start() {
    Ads().SampleStart(debugTExt, startPub);
}

// The ad code attached to the map camera, kept apart from the camera's input handling: the
// early ad scripts' mission start (the ad network's start, and once the "mission" count has
// reached 5, the count back to 0 and an interstitial shown as soon as it has loaded).
#include "game/UI/WorldMap2D/MapCameraControl.h"

namespace Vexo {

EarlyAdsScript& MapCameraControl::Ads() {
    if (!ads_) ads_ = EarlyAdsScript::Create(*this, true);
    return *ads_;
}

void MapCameraControl::StartAdCode() {
    Ads().MissionStart();
}

void MapCameraControl::LoadInterstitialAd() {
    Ads().LoadInterstitialAd();
}

}  // namespace Vexo

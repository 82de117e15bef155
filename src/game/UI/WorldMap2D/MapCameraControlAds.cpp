// The ad code attached to the map camera, kept apart from the camera's input handling.
//
// Stand-in: the desktop build has no mobile ad SDK. It keeps the interstitial pacing counter
// that the level screen's grid raises and logs where an ad would load; it requests nothing.
#include <fmt/format.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/Debug.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"

namespace Vexo {

void MapCameraControl::StartAdCode() {
    Debug::Log("ADS GO !!");
    auto& preferences = Engine::Preferences::Store();
    if (preferences.GetInt("mission", 0) != 5) return;
    preferences.SetInt("mission", 0);
    Debug::Log(fmt::format("mission Pub : {}", preferences.GetInt("mission", 0)));
    LoadInterstitialAd();
}

void MapCameraControl::LoadInterstitialAd() {
    Debug::Log("[MapCameraControl] LoadInterstitialAd: no ad SDK here");
}

}  // namespace Vexo

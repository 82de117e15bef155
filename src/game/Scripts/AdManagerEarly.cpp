/*
 * Makes three ad calls back to back at start, awaiting none.
 */
#include "game/Scripts/AdManagerEarly.h"

void AdManagerEarly::Start() {
    Ads().StartSdk();
    Ads().LoadInterstitialAd();
    Ads().ShowInterstitialAd();
}

/*
 * Starts the SDK without quiet, so a finished initialisation is logged.
 */
#include "game/Scripts/AdManagerv2.h"

void AdManagerv2::Start() {
    Ads().StartSdk();
}

/*
 * Passes quiet, which skips the main-thread event setting and the log.
 */
#include "game/Scripts/AdsSdkStarter.h"

void AdsSdkStarter::Start() {
    Ads().StartSdk(true);
}

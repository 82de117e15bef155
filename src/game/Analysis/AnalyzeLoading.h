#pragma once

namespace Vexo {

// Milestones of the boot, written with their fixed ids to the local log's Loading target
// through the registered ILocalLogService.
class AnalyzeLoading {
public:
    static void ServicesRegistered();
    static void LocalizationConfigRead();
    static void ServicesLoadingStarted();
    static void BackendAndContentLoaded();
    static void ContentLoadingStarted();
    static void ContentLoaded();
    static void BackendLoadingStarted();
    static void BackendLoadingLocalDataPrepared();
    static void BackendLoginWithFacebook();
    static void BackendLoginWithAppleId();
    static void BackendLoginWithDeviceId();
    static void BackendFinishedWaitingForContent();
    static void BackendUpdatedContent();
    static void BackendLoaded();
};

}  // namespace Vexo

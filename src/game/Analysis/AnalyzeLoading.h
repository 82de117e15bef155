/*
 * Offers the start-up code one argument-free call per milestone, so callers cannot vary the kind,
 * number or text of an entry. The class holds no state of its own: all functions are static, and
 * the entries live in the registered service.
 */
#pragma once

#include <string_view>

#include "game/Analysis/ILocalLogService.h"

namespace Vexo {

// The numbered milestones of the start of the app, each with its fixed text, recorded as the
// "Loading" target of the registered ILocalLogService (which does nothing in the shipped
// build). StartLoading resets the target first; End writes its file afterwards.
class AnalyzeLoading {
public:
    // The single route from the milestones to the service. It is public, so an entry outside the
    // fixed list can be recorded under the same target, with a number of the caller's choosing.
    class Log {
    public:
        // Shared by the set-up and by every helper, so entries cannot land in a target that was
        // never configured.
        static constexpr LocalLogTarget TARGET = LocalLogTarget::Loading;

        static void Message(int id, std::string_view text);
        static void Warning(int id, std::string_view text);
        // No milestone uses this kind; the milestones record plain entries and warnings.
        static void Error(int id, std::string_view text);
        static void Reset();
        static void WriteFile();
    };

    static void ServicesRegistered();
    static void LocalizationConfigRead();
    // Call this at the start of a loading run: times of later entries count from here.
    static void StartLoading();
    static void SafeArea();
    static void LogoView();
    static void SetLanguage();
    static void LoadingView();
    static void ArbitraryLoadingView();
    static void ServicesLoaded();
    static void LoadingBarFilled();
    static void ArbitraryLoadingBarFilled();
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
    static void BackendGetAdSettingsStarted();
    static void BackendGetAdSettingsEnd();
    static void BackendUpdateContentStarted();
    static void BackendUpdateContentDownloaded();
    static void BackendUpdateContentApplyed();
    static void BackendSyncProgressStarted();
    static void BackendSyncProgressSendPost();
    static void BackendSyncProgress401LoginWithDeviceId();
    static void BackendSyncProgress401SecureWait();
    static void BackendSyncProgress401SendPost();
    static void BackendSyncProgressSuccess();
    static void BackendSyncProgressFailed();
    static void BackendSyncProgressEnd();
    static void BackendGetCrosspromoStarted();
    static void BackendGetCrosspromoEnd();
    static void BackendGetPromosStarted();
    static void BackendGetPromosSendGet();
    static void BackendGetPromosFailLoginWithDeviceId();
    static void BackendGetPromosFailSendGet();
    static void BackendGetPromosEnd();
    static void BackendGetGlobalSettingsStarted();
    static void BackendGetGlobalSettingsEnd();
    static void VersionCheckBegin();
    static void VersionConfigLoaded();
    static void NewerVersion();
    // Call this last, since it writes the file, and an entry recorded afterwards is not part of
    // that write.
    static void End();
};

}  // namespace Vexo

/*
 * Turns each milestone call into one log entry with a fixed kind, number and text. The milestones
 * go through the nested Log helpers, which fetch the service through Target, so the set-up is done
 * before an entry, a reset or a write reaches it. Nothing here checks the order of the milestones
 * or drops repeats: a milestone reported twice is logged twice. The numbers 1 to 46 are all taken,
 * as are 1007, 1043 and 1045, so a new milestone needs another one.
 */
#include "game/Analysis/AnalyzeLoading.h"

#include <memory>

#include "game/Framework/Services.h"

namespace Vexo {

namespace {

// The registered service, set up for the Loading target the first time it is met. It is
// looked up at every milestone, so a service registered anew (tests) is set up in its turn.
ILocalLogService& Target() {
    // Weak, so this static does not keep a replaced service alive. Once the old service is gone
    // lock() gives null, which differs from the new pointer even if the new object happens to sit
    // at the same address.
    static std::weak_ptr<ILocalLogService> setUp;
    auto service = Services::GetService<ILocalLogService>();
    if (setUp.lock() != service) {
        // Remembered before the set-up call, so later calls that find the same service skip it and
        // its configuration is passed once.
        setUp = service;
        // The filter keeps Log, Warning and Error, the three kinds the helpers below can send;
        // Assert and Exception are left out. The flags follow the field order of the
        // configuration: no stack traces, CSV on, upload on.
        service->SetupTarget(
            AnalyzeLoading::Log::TARGET,
            LocalLogTargetConfiguration{
                {LocalLogKind::Log, LocalLogKind::Warning, LocalLogKind::Error}, false, true, true});
    }
    // A service must be registered before the first milestone, because the pointer is dereferenced
    // here.
    return *service;
}

}  // namespace

void AnalyzeLoading::Log::Message(int id, std::string_view text) {
    Target().Log(TARGET, LocalLogKind::Log, id, text);
}
void AnalyzeLoading::Log::Warning(int id, std::string_view text) {
    Target().Log(TARGET, LocalLogKind::Warning, id, text);
}
void AnalyzeLoading::Log::Error(int id, std::string_view text) {
    Target().Log(TARGET, LocalLogKind::Error, id, text);
}
void AnalyzeLoading::Log::Reset() {
    Target().Reset(TARGET);
}
void AnalyzeLoading::Log::WriteFile() {
    Target().WriteFile(TARGET);
}

void AnalyzeLoading::ServicesRegistered() {
    Log::Message(1, "Services are registered.");
}
void AnalyzeLoading::LocalizationConfigRead() {
    Log::Message(2, "Localization config is read. Startup is finished.");
}
void AnalyzeLoading::StartLoading() {
    // The reset comes first so that entry 3 is already measured from the new start time. Entries 1
    // and 2, if recorded earlier, stay in the log.
    Log::Reset();
    Log::Message(3, "Loading controller run.");
}
void AnalyzeLoading::SafeArea() {
    Log::Message(4, "Screen safe area initialized.");
}
void AnalyzeLoading::LogoView() {
    Log::Message(5, "Logo image is spawned.");
}
void AnalyzeLoading::SetLanguage() {
    Log::Message(6, "Language is set.");
}
void AnalyzeLoading::LoadingView() {
    Log::Message(7, "Loading bar screen is spawned.");
}
void AnalyzeLoading::ArbitraryLoadingView() {
    // Recorded as a warning, with the number of LoadingView plus 1000: 7 becomes 1007.
    Log::Warning(1007, "Arbitrary wait before init services.");
}
void AnalyzeLoading::ServicesLoaded() {
    // Numbers identify a milestone and do not give its place in time: 42 and 43 stand here ahead
    // of 8, so sort entries by when they were recorded, not by number.
    Log::Message(42, "Services are initialized.");
}
void AnalyzeLoading::LoadingBarFilled() {
    Log::Message(43, "Loading bar is filled 100%.");
}
void AnalyzeLoading::ArbitraryLoadingBarFilled() {
    // Pairs with LoadingBarFilled in the same way: 43 becomes 1043.
    Log::Warning(1043, "Arbitrary wait after loading bar is filled");
}
void AnalyzeLoading::ServicesLoadingStarted() {
    Log::Message(8, "Services loading started.");
}
void AnalyzeLoading::BackendAndContentLoaded() {
    Log::Message(9, "Backend and content loaded.");
}
void AnalyzeLoading::ContentLoadingStarted() {
    Log::Message(10, "Content loading started.");
}
void AnalyzeLoading::ContentLoaded() {
    Log::Message(11, "Content loading end.");
}
void AnalyzeLoading::BackendLoadingStarted() {
    Log::Message(12, "Backend loading started.");
}
void AnalyzeLoading::BackendLoadingLocalDataPrepared() {
    Log::Message(13, "Backend loading local data - prepared.");
}
void AnalyzeLoading::BackendLoginWithFacebook() {
    Log::Message(14, "Backend login with Facebook.");
}
void AnalyzeLoading::BackendLoginWithAppleId() {
    Log::Message(15, "Backend login with AppleId.");
}
void AnalyzeLoading::BackendLoginWithDeviceId() {
    Log::Message(16, "Backend login with DeviceId.");
}
void AnalyzeLoading::BackendFinishedWaitingForContent() {
    Log::Message(17, "Backend finished waiting for content.");
}
void AnalyzeLoading::BackendUpdatedContent() {
    Log::Message(18, "Backend updated content.");
}
void AnalyzeLoading::BackendLoaded() {
    Log::Message(19, "Backend loaded.");
}
void AnalyzeLoading::BackendGetAdSettingsStarted() {
    Log::Message(20, "Backend (GetAdSettings) started.");
}
void AnalyzeLoading::BackendGetAdSettingsEnd() {
    Log::Message(21, "Backend (GetAdSettings) end.");
}
void AnalyzeLoading::BackendUpdateContentStarted() {
    Log::Message(22, "Backend (UpdateContent) started.");
}
void AnalyzeLoading::BackendUpdateContentDownloaded() {
    Log::Message(23, "Backend (UpdateContent) downloaded.");
}
void AnalyzeLoading::BackendUpdateContentApplyed() {
    Log::Message(24, "Backend (UpdateContent) applyed.");
}
void AnalyzeLoading::BackendSyncProgressStarted() {
    Log::Message(25, "Backend (SyncProgress) started.");
}
void AnalyzeLoading::BackendSyncProgressSendPost() {
    Log::Message(26, "Backend (SyncProgress) send post.");
}
void AnalyzeLoading::BackendSyncProgress401LoginWithDeviceId() {
    // The three milestones for a 401 answer, the HTTP status for missing or refused
    // authentication, are warnings but keep plain numbers, 27 to 29. The kind therefore cannot be
    // told from the number; read it from the entry.
    Log::Warning(27, "Backend (SyncProgress) (401) LoginWithDeviceId.");
}
void AnalyzeLoading::BackendSyncProgress401SecureWait() {
    Log::Warning(28, "Backend (SyncProgress) (401) secure wait.");
}
void AnalyzeLoading::BackendSyncProgress401SendPost() {
    Log::Warning(29, "Backend (SyncProgress) (401) send post.");
}
void AnalyzeLoading::BackendSyncProgressSuccess() {
    Log::Message(30, "Backend (SyncProgress) success.");
}
void AnalyzeLoading::BackendSyncProgressFailed() {
    // The failure is a warning while the success, 30, is a plain entry, so a filter on warnings
    // finds the syncs that went wrong.
    Log::Warning(31, "Backend (SyncProgress) failure.");
}
void AnalyzeLoading::BackendSyncProgressEnd() {
    Log::Message(32, "Backend (SyncProgress) end.");
}
void AnalyzeLoading::BackendGetCrosspromoStarted() {
    Log::Message(33, "Backend (GetCrosspromo) started.");
}
void AnalyzeLoading::BackendGetCrosspromoEnd() {
    Log::Message(34, "Backend (GetCrosspromo) end.");
}
void AnalyzeLoading::BackendGetPromosStarted() {
    Log::Message(35, "Backend (GetPromos) started.");
}
void AnalyzeLoading::BackendGetPromosSendGet() {
    Log::Message(36, "Backend (GetPromos) send get.");
}
void AnalyzeLoading::BackendGetPromosFailLoginWithDeviceId() {
    // Like the 401 steps of SyncProgress, the two steps after a failed GetPromos are warnings
    // within the plain number range.
    Log::Warning(37, "Backend (GetPromos) (fail) LoginWithDeviceId.");
}
void AnalyzeLoading::BackendGetPromosFailSendGet() {
    Log::Warning(38, "Backend (GetPromos) (fail) send get.");
}
void AnalyzeLoading::BackendGetPromosEnd() {
    Log::Message(39, "Backend (GetPromos) end.");
}
void AnalyzeLoading::BackendGetGlobalSettingsStarted() {
    Log::Message(40, "Backend (GetGlobalSettings) started.");
}
void AnalyzeLoading::BackendGetGlobalSettingsEnd() {
    Log::Message(41, "Backend (GetGlobalSettings) end.");
}
void AnalyzeLoading::VersionCheckBegin() {
    Log::Message(44, "Version check is started.");
}
void AnalyzeLoading::VersionConfigLoaded() {
    Log::Message(45, "Version check config is loaded.");
}
void AnalyzeLoading::NewerVersion() {
    // A warning too, numbered 1000 above VersionConfigLoaded, which is 45.
    Log::Warning(1045, "Version check shown that new version is available.");
}
void AnalyzeLoading::End() {
    // Must come before WriteFile, or the closing entry would be absent from what this call writes.
    Log::Message(46, "Version check is done. Loading is finished.");
    Log::WriteFile();
}

}  // namespace Vexo

#include "game/Analysis/AnalyzeLoading.h"

#include <string_view>

#include "game/Analysis/ILocalLogService.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {
void Milestone(int id, std::string_view text) {
    Services::GetService<ILocalLogService>()->Write(LocalLogTarget::Loading, id, text);
}
}  // namespace

void AnalyzeLoading::ServicesRegistered() {
    Milestone(1, "Services are registered.");
}
void AnalyzeLoading::LocalizationConfigRead() {
    Milestone(2, "Localization config is read. Startup is finished.");
}
void AnalyzeLoading::ServicesLoadingStarted() {
    Milestone(8, "Services loading started.");
}
void AnalyzeLoading::BackendAndContentLoaded() {
    Milestone(9, "Backend and content loaded.");
}
void AnalyzeLoading::ContentLoadingStarted() {
    Milestone(10, "Content loading started.");
}
void AnalyzeLoading::ContentLoaded() {
    Milestone(11, "Content loading end.");
}
void AnalyzeLoading::BackendLoadingStarted() {
    Milestone(12, "Backend loading started.");
}
void AnalyzeLoading::BackendLoadingLocalDataPrepared() {
    Milestone(13, "Backend loading local data - prepared.");
}
void AnalyzeLoading::BackendLoginWithFacebook() {
    Milestone(14, "Backend login with Facebook.");
}
void AnalyzeLoading::BackendLoginWithAppleId() {
    Milestone(15, "Backend login with AppleId.");
}
void AnalyzeLoading::BackendLoginWithDeviceId() {
    Milestone(16, "Backend login with DeviceId.");
}
void AnalyzeLoading::BackendFinishedWaitingForContent() {
    Milestone(17, "Backend finished waiting for content.");
}
void AnalyzeLoading::BackendUpdatedContent() {
    Milestone(18, "Backend updated content.");
}
void AnalyzeLoading::BackendLoaded() {
    Milestone(19, "Backend loaded.");
}

}  // namespace Vexo

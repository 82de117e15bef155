#include "game/Analysis/LoadingLogService.h"

#include <SDL.h>

#include "engine/async/Scheduler.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/AppInfo.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"

namespace Vexo {

LoadingLogService::LoadingLogService() : logId_(Engine::Random::Shared().Range(0, 1000000000)), logPart_(0) {
    AppendLine("AppVersion: " + std::string(AppInfo::Version));
    AppendLine("Device: " + std::string(AppInfo::DeviceModel));
    AppendLine("OS: " + std::string(SDL_GetPlatform()));
    Debug::Log("[log]: append device infos");
    // The frame loop outlives every service, so the hook is removed by the destructor.
    tick_ = Engine::FrameLoop::Main().Add(Engine::FrameLoop::SceneOrder, [this] { Tick(); });
    retry_ = Engine::FrameLoop::Main().Add(Engine::FrameLoop::SceneOrder, [this] { Retry(); });
}

LoadingLogService::~LoadingLogService() {
    if (tick_ != 0) Engine::FrameLoop::Main().Remove(tick_);
    Engine::FrameLoop::Main().Remove(retry_);
}

ILogService& LoadingLogService::AppendLine(std::string_view text) {
    if (continueOnNextLine_) {
        continueOnNextLine_ = false;
        text_.clear();
        ++logPart_;
        text_ += "*** [CONTINUE] ***\n";
    }
    text_.append(text);
    text_ += '\n';
    return *this;
}

ILogService& LoadingLogService::SetTimeout(float seconds) {
    timeout_ = seconds;
    return *this;
}

void LoadingLogService::Dispose() {
    if (tick_ != 0) Engine::FrameLoop::Main().Remove(tick_);
    tick_ = 0;
    logId_ = -1;
    logPart_ = -1;
    text_.clear();
    timeout_ = 0.0f;
}

void LoadingLogService::Tick() {
    if (timeout_ <= 0.0f) return;
    timeout_ -= static_cast<float>(Engine::Time::Clock().UnscaledDeltaTime());
    if (timeout_ > 0.0f) return;
    timeout_ = 0.0f;
    AppendLine("*** [TIMEOUT TRIGGERED] ***");
    continueOnNextLine_ = true;
    Send(Part{logId_, logPart_, text_});
}

void LoadingLogService::Retry() {
    sinceRetry_ += Engine::Time::Clock().UnscaledDeltaTime();
    if (sinceRetry_ < RetrySeconds) return;
    sinceRetry_ = 0.0;
    auto parts = std::move(*failed_);
    failed_->clear();
    for (auto& part : parts) Send(std::move(part));
}

void LoadingLogService::Send(Part part) {
    ++sends_;
    auto send = Backend::SendLogAsync(part.logId, part.logPart, part.text);
    send.OnCompleted([send, failed = failed_, part = std::move(part)] {
        if (!send.IsCompletedSuccessfully() || !send.Result()) failed->push_back(part);
    });
}

}  // namespace Vexo

/*
 * Collects the text of the boot and sends it when the armed timer runs out. AppendLine builds the
 * current part, Tick counts down and starts SendAsync, and SendAsync first drains older failed
 * parts through ResendAsync. The coroutines are static and work on copies plus the shared Queue,
 * so they never touch the service, which may be gone when they resume. After Dispose only
 * ResendTick still runs, and only while parts are queued or being sent.
 */
#include "game/Analysis/LoadingLogService.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/random/Random.h"
#include "engine/text/Base64.h"
#include "engine/text/Utf.h"
#include "engine/time/Clock.h"
#include "game/AppInfo.h"
#include "game/AppleSignIn/IAppleSignInService.h"
#include "game/Backend/Backend.h"
#include "game/Backend/DeviceIdUtil.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"

namespace Vexo {

namespace {

constexpr const char* Owner = "LoadingLogService";

std::string Names(const LogMessage& message) {
    return message.log_id + " : " + message.log_part;
}

LogMessage BuildMessage(const GameState& state, int id, int part, std::string_view log) {
    auto apple = Services::GetService<IAppleSignInService>();
    return LogMessage{DeviceIdUtil::GetRawAndroidDeviceId(),
                      state.UserData.VexoId,
                      state.UserData.FacebookId,
                      apple ? apple->AccessTokenString() : std::string(),
                      LoadingLogService::FinalId(id),
                      std::to_string(part),
                      LoadingLogService::FinalLog(log)};
}

}  // namespace

// One random id serves the whole log, and part_ tells its pieces apart, starting from 0.
LoadingLogService::LoadingLogService() : id_(Engine::Random::Shared().Range(0, idLimit)), part_(0) {
    AppendLine("AppVersion: " + std::string(AppInfo::Version));
    AppendLine("Device: " + std::string(AppInfo::DeviceModel));
    const char* os = SDL_GetPlatform();
    AppendLine("OS: " + std::string(os != nullptr ? os : ""));
    Debug::Log("[log]: append device infos");
    // The frame loop outlives every service, so the hooks are removed by the destructor.
    updater_ = Engine::FrameLoop::Main().Add(Engine::FrameLoop::SceneOrder, [this] { Tick(); });
}

LoadingLogService::~LoadingLogService() {
    if (updater_ != 0) Engine::FrameLoop::Main().Remove(updater_);
    if (resend_ != 0) Engine::FrameLoop::Main().Remove(resend_);
}

std::string LoadingLogService::FinalId(int id) {
    // An id of 42 is sent as "000000042".
    return fmt::format("{:09d}", id);
}

std::string LoadingLogService::FinalLog(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // The decoder moves i past the whole sequence, which is why the loop has no increment.
        // "aé" takes three bytes but becomes "a?", sent as "YT8=".
        const char32_t c = Engine::DecodeUtf8At(text, i);
        ascii += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return Engine::Base64Encode(ascii);
}

ILogService& LoadingLogService::AppendLine(std::string_view text) {
    // The previous part is cleared only when a new line arrives, so Log() still shows the sent
    // text until then.
    if (isSentFromTimeout_) {
        log_.clear();
        ++part_;
        log_.append(messageContinue);
        log_ += '\n';
        isSentFromTimeout_ = false;
    }
    log_.append(text);
    log_ += '\n';
    return *this;
}

ILogService& LoadingLogService::SetTimeout(float seconds) {
    // Overwrites the time left, so each call restarts the countdown; zero or less disarms it.
    timer_ = seconds;
    return *this;
}

void LoadingLogService::Dispose() {
    if (updater_ != 0) Engine::FrameLoop::Main().Remove(updater_);
    updater_ = 0;
    id_ = -1;
    part_ = -1;
    log_.clear();
    timer_ = 0.0f;
    // A send still under way may yet queue its part, so it counts as something to resend.
    const bool pending = !queue_->failed.empty() || queue_->sendsUnderWay > 0;
    // The check on resend_ keeps a second Dispose from adding a second hook. The hook captures
    // this, so resending lasts only as long as the service object.
    if (pending && resend_ == 0) {
        sinceResend_ = 0.0;
        resend_ = Engine::FrameLoop::Main().Add(Engine::FrameLoop::SceneOrder, [this] { ResendTick(); });
    }
}

void LoadingLogService::Tick() {
    if (timer_ <= 0.0f) return;
    timer_ -= static_cast<float>(Engine::Time::Clock().UnscaledDeltaTime());
    if (timer_ > 0.0f) return;
    // Must run before the flag is set, otherwise AppendLine would clear the very text about to be
    // sent.
    AppendLine(messageTimeout);
    isSentFromTimeout_ = true;
    // The log is passed by value, so the next line can clear log_ while the send is under way. The
    // timer is now at or below zero, so nothing more fires until SetTimeout is called again.
    Async::Forget(SendAsync(queue_, id_, part_, log_), Owner);
}

void LoadingLogService::ResendTick() {
    sinceResend_ += Engine::Time::Clock().UnscaledDeltaTime();
    if (sinceResend_ < ResendSeconds) return;
    sinceResend_ = 0.0;
    if (queue_->failed.empty() && queue_->sendsUnderWay == 0) {
        Engine::FrameLoop::Main().Remove(resend_);
        resend_ = 0;
        return;
    }
    if (!queue_->failed.empty()) Async::Forget(ResendAsync(queue_), Owner);
}

Task<void> LoadingLogService::SendAsync(std::shared_ptr<Queue> queue, int id, int part, std::string log) {
    // Dispose sets the id to -1, and a log without an id is not sent.
    if (id < 0) co_return;
    ++queue->sendsUnderWay;
    // Lowers the count on every way out, exceptions included; a count left too high would keep
    // ResendTick running for good.
    struct UnderWay {
        Queue& queue;
        ~UnderWay() { --queue.sendsUnderWay; }
    } underWay{*queue};

    auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const std::shared_ptr<GameState> state = co_await load;
    LogMessage message;
    try {
        message = BuildMessage(*state, id, part, log);
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("Failed to construct loading log: {}", e.what()));
    }

    auto resend = ResendAsync(queue);
    // False means the older parts failed again or another resend is running. With part 0 still
    // queued, part 1 is added behind it, so the order holds.
    if (!co_await resend) {
        Debug::Log(
            fmt::format("[log]: Resend fails, new log goes straight to the queue ({})", Names(message)));
        queue->failed.push_back(std::move(message));
        co_return;
    }
    auto send = Backend::SendLoadingLogAsync(message);
    if (co_await send) {
        Debug::Log(fmt::format("[log]: Sent loading log ({})", Names(message)));
    } else {
        Debug::Log(
            fmt::format("[log]: Failed to send loading log ({}) - will try again later", Names(message)));
        queue->failed.push_back(std::move(message));
    }
}

Task<bool> LoadingLogService::ResendAsync(std::shared_ptr<Queue> queue) {
    // One drain at a time: the front is popped after an await, and a second drain could send it
    // twice or pop a part that was never sent.
    if (queue->isBusyResending) co_return false;
    while (!queue->failed.empty()) {
        const LogMessage first = queue->failed.front();
        queue->isBusyResending = true;
        auto send = Backend::SendLoadingLogAsync(first);
        if (!co_await send) {
            queue->isBusyResending = false;
            co_return false;
        }
        Debug::Log(fmt::format("[log]: Sent loading log ({})", Names(first)));
        // Removed only after a successful send, so a failed part keeps its place. New parts join
        // at the back, so the front is still the one just sent.
        queue->failed.pop_front();
    }
    queue->isBusyResending = false;
    co_return true;
}

}  // namespace Vexo

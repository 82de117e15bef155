#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/FrameLoop.h"
#include "game/Analysis/ILogService.h"
#include "game/Backend/Endpoints/Logs/LogMessage.h"

namespace Vexo {

// The loading log of the boot: device facts first, then the lines the start-up appends. When
// its stall timer runs out the text goes to the backend without waiting, and the next line
// starts a new part.
//
// A part whose send fails is queued; the queue is sent again, oldest first, before any newer
// part, and every 90 seconds once the log is disposed, until it is empty. While one resend of
// the queue runs, a new part goes straight to its end.
class LoadingLogService final : public ILogService {
public:
    static constexpr int idLimit = 1000000000;
    static constexpr std::string_view messageTimeout = "*** [TIMEOUT TRIGGERED] ***";
    static constexpr std::string_view messageContinue = "*** [CONTINUE] ***";
    static constexpr double ResendSeconds = 90.0;

    LoadingLogService();
    ~LoadingLogService() override;
    LoadingLogService(const LoadingLogService&) = delete;
    LoadingLogService& operator=(const LoadingLogService&) = delete;

    ILogService& AppendLine(std::string_view text) override;
    ILogService& SetTimeout(float seconds) override;
    void Dispose() override;

    // -1 once disposed.
    int Id() const { return id_; }
    int Part() const { return part_; }
    const std::string& Log() const { return log_; }
    std::size_t QueuedParts() const { return queue_->failed.size(); }
    bool IsBusyResending() const { return queue_->isBusyResending; }

    // The id as sent: nine digits, zero-padded.
    static std::string FinalId(int id);
    // The text as sent: ASCII (every other character one "?"), then standard Base64.
    static std::string FinalLog(std::string_view text);

private:
    // Shared with the sends under way, which may end after the service.
    struct Queue {
        std::deque<LogMessage> failed;
        bool isBusyResending = false;
        int sendsUnderWay = 0;
    };

    void Tick();
    void ResendTick();
    static Task<void> SendAsync(std::shared_ptr<Queue> queue, int id, int part, std::string log);
    static Task<bool> ResendAsync(std::shared_ptr<Queue> queue);

    int id_ = -1;
    int part_ = -1;
    std::string log_;
    float timer_ = 0.0f;
    bool isSentFromTimeout_ = false;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    double sinceResend_ = 0.0;
    Engine::FrameLoop::HookId updater_ = 0;
    Engine::FrameLoop::HookId resend_ = 0;
};

}  // namespace Vexo

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "game/Analysis/ILogService.h"

namespace Vexo {

// The loading log of the boot: device facts first, then the lines the start-up appends. When
// its stall timer runs out the text goes to the backend without waiting, and the next line
// starts a new part.
//
// A send that fails is kept and tried again every 90 seconds, also after the log is disposed.
// The upload goes through the backend facade, whose stand-in answers failure to every send.
class LoadingLogService final : public ILogService {
public:
    static inline bool IsDebugging = false;
    static constexpr double RetrySeconds = 90.0;

    struct Part {
        int logId;
        int logPart;
        std::string text;
    };

    LoadingLogService();
    ~LoadingLogService() override;
    LoadingLogService(const LoadingLogService&) = delete;
    LoadingLogService& operator=(const LoadingLogService&) = delete;

    ILogService& AppendLine(std::string_view text) override;
    ILogService& SetTimeout(float seconds) override;
    void Dispose() override;

    int LogId() const { return logId_; }
    int LogPart() const { return logPart_; }
    const std::string& Text() const { return text_; }
    float Timeout() const { return timeout_; }
    int Sends() const { return sends_; }
    // The parts whose send failed, oldest first.
    const std::vector<Part>& FailedParts() const { return *failed_; }

private:
    void Tick();
    void Retry();
    void Send(Part part);

    int logId_ = -1;
    int logPart_ = -1;
    std::string text_;
    float timeout_ = 0.0f;
    bool continueOnNextLine_ = false;
    int sends_ = 0;
    // Shared with the completions of sends still under way, which may end after the service.
    std::shared_ptr<std::vector<Part>> failed_ = std::make_shared<std::vector<Part>>();
    double sinceRetry_ = 0.0;
    Engine::FrameLoop::HookId tick_ = 0;
    Engine::FrameLoop::HookId retry_ = 0;
};

}  // namespace Vexo

#pragma once

#include <string>

#include "engine/core/FrameLoop.h"
#include "game/Analysis/ILogService.h"

namespace Vexo {

// The loading log of the boot: device facts first, then the lines the start-up appends. When
// its stall timer runs out the text goes to the backend without waiting, and the next line
// starts a new part.
//
// Stand-in: the upload and its retry come with the backend layer of a later issue; a send
// here hands the text to the backend facade, which answers failure.
class LoadingLogService final : public ILogService {
public:
    static inline bool IsDebugging = false;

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

private:
    void Tick();
    void Send();

    int logId_ = -1;
    int logPart_ = -1;
    std::string text_;
    float timeout_ = 0.0f;
    bool continueOnNextLine_ = false;
    int sends_ = 0;
    Engine::FrameLoop::HookId tick_ = 0;
};

}  // namespace Vexo

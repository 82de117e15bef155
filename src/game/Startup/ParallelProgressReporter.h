#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/async/Progress.h"
#include "engine/core/Event.h"
#include "game/Startup.h"

namespace Vexo {

class ILogService;

// Merges the progress of several parallel tasks into one weighted value, and writes a line to
// the loading log each time their plain mean crosses a whole percent.
class Startup::ParallelProgressReporter {
public:
    static inline bool IsDebugging = false;
    static constexpr float TimeoutSeconds = 8.0f;

    // One task's share: the last value it reported.
    class Channel {
    public:
        float Value = 0.0f;
        Engine::Event<Channel*, float> OnReport;

        void Report(float value) {
            Value = value;
            OnReport.Raise(this, value);
        }
    };

    // Fetches the registered loading log (none when nothing is registered under it).
    explicit ParallelProgressReporter(Progress output);
    // A task still running reports into its channel and no further: the reporter is gone.
    ~ParallelProgressReporter();
    ParallelProgressReporter(const ParallelProgressReporter&) = delete;
    ParallelProgressReporter& operator=(const ParallelProgressReporter&) = delete;

    // The progress to hand to one task.
    Progress AddChannel(float weight);

    const std::vector<std::shared_ptr<Channel>>& Channels() const { return channels_; }

private:
    void OnChannelReport(Channel* channel, float value);

    Progress output_;
    std::vector<std::shared_ptr<Channel>> channels_;
    std::map<const Channel*, float> weights_;
    std::shared_ptr<ILogService> backendLog_;
    int latestWholeValue_ = -1;
};

}  // namespace Vexo

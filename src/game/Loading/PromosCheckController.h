#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/async/Cancellation.h"
#include "game/Framework/Controller/IController.h"

namespace Vexo {

// Fetches the promotions from the backend beside the current screen, and keeps trying every
// 15 s (scaled frame time) until a fetch succeeds. A check started while another one fetches
// ends at once; one started while a retry waits cancels that wait. LastResult tells the world
// map whether the shop can open.
class PromosCheckController final : public IController<> {
public:
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "PromosCheckController";
    static constexpr int RetryMilliseconds = 15000;

    // The outcome of the last fetch that ran; none before the first one has ended.
    static inline std::optional<bool> LastResult;

    // Counts one live check from construction to Dispose (or destruction, whichever is first).
    class InstanceMonitor {
    public:
        InstanceMonitor() { ++nInstances; }
        ~InstanceMonitor() { Dispose(); }
        InstanceMonitor(const InstanceMonitor&) = delete;
        InstanceMonitor& operator=(const InstanceMonitor&) = delete;

        void Dispose() {
            if (disposed_) return;
            disposed_ = true;
            --nInstances;
        }
        static bool TooManyInstances() { return nInstances > 1; }

    private:
        static inline int nInstances = 0;
        bool disposed_ = false;
    };

    Task<void> RunAsync(CancellationToken token) override;

    // Tests: a fresh launch (no result, no pending retry).
    static void ResetForTests();

private:
    // The source of the pending retry wait.
    static inline std::unique_ptr<CancellationSource> cts;
};

}  // namespace Vexo

#pragma once

#include <optional>

#include "engine/async/Task.h"

namespace Vexo {

// The settings overlay, one for the whole run (SharedData).
//
// Stand-in: there is no overlay and no button; setting it up only marks it as set up, once
// until disposed.
class SettingsModule {
public:
    Task<void> InitAsync();
    void Dispose() { init_.reset(); }

    bool IsInitialized() const { return init_.has_value(); }

private:
    std::optional<Task<void>> init_;
};

}  // namespace Vexo

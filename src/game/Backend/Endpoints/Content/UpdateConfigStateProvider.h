#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "game/Backend/Endpoints/Content/IUpdateConfigStateProvider.h"
#include "game/Backend/Endpoints/Content/UpdateConfig.h"

namespace Vexo {

// Keeps the content-update state as "UpdateConfig.json" (field-style JSON, indented in debug
// builds) in the content folder. Loads happen on the main thread; a modification makes a
// private copy, changes and writes it on a worker thread, and swaps it in back on the main
// thread. Writes replace the file atomically, so a kill mid-write leaves the previous state.
// Callers must not overlap (the content check runs one update at a time).
class UpdateConfigStateProvider final : public IUpdateConfigStateProvider {
public:
    static inline bool IsDebugging = false;
    static constexpr const char* FileName = "UpdateConfig.json";

    UpdateConfigStateProvider();
    explicit UpdateConfigStateProvider(std::filesystem::path savePath);

    const std::filesystem::path& SavePath() const { return savePath_; }

    // The held copy, else the file, else a new empty state. Fails for a file that is not
    // field-style JSON of the state.
    Task<std::shared_ptr<UpdateConfigState>> LoadStateAsync() override;
    // Writes the whole state and drops the held copy, so the next load reads the file.
    Task<> SaveStateAsync(std::shared_ptr<UpdateConfigState> state) override;
    Task<> ModifyStateAsync(std::function<void(UpdateConfigState&)> action) override;
    // Renames the file to "UpdateConfig.json.damaged-<UTC time>[-n]" beside it.
    std::filesystem::path SetAsideStoredState() override;

    // The merge of one downloaded update, as the content update runs it: an empty update
    // changes nothing; otherwise the update is merged on a worker thread, stamped with the
    // current universal time read here on the main thread. `caps` are the backend
    // configuration's (BackendConfig::GetUpdateCaps).
    Task<> AppendUpdateConfigAsync(UpdateConfig config, UpdateCaps caps = {});

private:
    std::shared_ptr<UpdateConfigState> ReadFile() const;
    std::string ToText(const UpdateConfigState& state) const;

    std::filesystem::path savePath_;
    std::shared_ptr<UpdateConfigState> cachedState_;
};

}  // namespace Vexo

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Progress.h"
#include "engine/time/DateTime.h"
#include "game/Backend/Backend.h"
#include "game/Backend/UpdateContentResult.h"
#include "game/Framework/Controller/Controller.h"
#include "game/Models/UpdateConfigState.h"

namespace Vexo {

class IUpdateConfigStateProvider;

// Brings the content published since the last merged update: downloads the archive, unpacks
// its top-level files into the content "worlds" folder, merges its "update-config.json" into
// the stored state and applies the whole accumulated state to the running game. Progress goes
// through four equal quarters (download, unpack, parse, apply); a step that fails ends the run
// with its code and the progress jumps to 1.
//
// A run never ends without a code of its own: one that throws or is cancelled before a step
// has set another ends as DownloadFailure, never as the enum's default Success.
class UpdateContent final : public Controller<UpdateContent, UpdateContentResult, Progress> {
public:
    static constexpr const char* endpoint = "api/game/update";
    static inline bool IsDebugging = false;

    Task<void> RunAsync(CancellationToken token) override;

    // Hands the accumulated state to the catalogue, the world-art record and the question
    // provider. Throws, keeping what was applied before, on a world whose art is given twice.
    static void ApplyState(const UpdateConfigState& state);
    // At start-up: applies what earlier runs stored, offline too. A damaged state is set
    // aside and logged; nothing then is applied and the start-up goes on.
    static Task<void> ApplyStoredStateAsync();

    // The query text of a last-update time ("2020-10-16 07:13:00", space percent-encoded).
    static std::string LastUpdateQuery(Engine::DateTime lastUpdate);

private:
    Task<bool> DownloadAsync(Progress progress, CancellationToken token);
    Task<bool> UnpackAsync(Progress progress);
    Task<bool> ParseAsync(Progress progress);
    Task<bool> ApplyAsync(Progress progress);

    // The stored state, or an empty one after setting a damaged file aside.
    static Task<std::shared_ptr<UpdateConfigState>> LoadOrSetAsideAsync(
        std::shared_ptr<IUpdateConfigStateProvider> provider);

    std::filesystem::path downloadPath_;
    std::filesystem::path archiveFolderPath_;
    std::filesystem::path configFilePath_;
    std::shared_ptr<IUpdateConfigStateProvider> updateStateProvider_;
    // The time the merged update is stamped with: the server's clock of the download.
    Engine::DateTime updateTime_;
};

}  // namespace Vexo

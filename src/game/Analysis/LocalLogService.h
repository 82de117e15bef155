#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Analysis/ILocalLogService.h"

namespace Vexo {

// A recording local log: per target, the entries of the kinds its configuration keeps, with
// the real time since start-up. WriteFile turns them into "<Target>.csv" or "<Target>.txt":
// to the uploader when the target asks for an upload and an upload is configured on this
// device, else into the persistent-data folder. Nothing in the game registers it.
class LocalLogService final : public ILocalLogService {
public:
    struct Entry {
        LocalLogKind kind = LocalLogKind::Log;
        int id = 0;
        std::string message;
        double time = 0.0;
        std::string stackTrace;
    };

    void SetupTarget(LocalLogTarget target, LocalLogTargetConfiguration configuration) override;
    void Log(LocalLogTarget target, LocalLogKind kind, int id, std::string_view message) override;
    void Reset(LocalLogTarget target) override;
    void WriteFile(LocalLogTarget target) override;

    const std::vector<Entry>& Entries(LocalLogTarget target) { return targets_[target].entries; }
    // The file's name and content as WriteFile makes them.
    std::string FileName(LocalLogTarget target);
    std::string Content(LocalLogTarget target);

private:
    struct Target {
        LocalLogTargetConfiguration configuration;
        std::optional<double> resetTime;
        std::vector<Entry> entries;
    };

    std::string CsvContent(const Target& target) const;
    std::string TextContent(const Target& target) const;

    std::map<LocalLogTarget, Target> targets_;
};

}  // namespace Vexo

#pragma once

#include <string_view>
#include <vector>

namespace Vexo {

// Where a local log goes; the name names its file.
enum class LocalLogTarget { Loading = 0 };
std::string_view ToString(LocalLogTarget target);

// The engine's log kinds.
enum class LocalLogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
std::string_view ToString(LocalLogKind kind);

struct LocalLogTargetConfiguration {
    // The kinds recorded; the others are dropped.
    std::vector<LocalLogKind> LogTypeFilter;
    bool LogStackTrace = false;
    bool IsCsv = false;
    bool NeedUpload = false;
};

// A diagnostics log kept on the device, per target. The registered one does nothing.
class ILocalLogService {
public:
    virtual ~ILocalLogService() = default;

    virtual void SetupTarget(LocalLogTarget target, LocalLogTargetConfiguration configuration) = 0;
    virtual void Log(LocalLogTarget target, LocalLogKind kind, int id, std::string_view message) = 0;
    // Marks the time later entries are measured from; the entries stay.
    virtual void Reset(LocalLogTarget target) = 0;
    virtual void WriteFile(LocalLogTarget target) = 0;
};

}  // namespace Vexo

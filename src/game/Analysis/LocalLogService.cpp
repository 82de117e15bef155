/*
 * Collects log entries in memory per target and turns them into one CSV or plain-text file on
 * request. An entry stores its raw time; differences, the time since a reset and the relative
 * position are computed while the file is built. A target touched before SetupTarget gets a
 * default configuration, and a later SetupTarget discards what it had gathered. Writing leaves the
 * entries in place, so a second file repeats them.
 */
#include "game/Analysis/LocalLogService.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"
#include "game/Analysis/LocalLogFileSender.h"
#include "game/Debug.h"

namespace Vexo {

namespace {

// Takes at most 32 frames. The symbols come as one allocated block, so freeing the array frees its
// strings too, and they are copied into the trace first. If no symbols could be allocated, the
// trace is empty.
std::string CapturedStackTrace() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string trace;
    for (int i = 1; symbols && i < count; ++i) {
        trace += symbols.get()[i];
        trace += '\n';
    }
    return trace;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        // Converts ASCII letters only, whatever the locale; other bytes pass unchanged.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string Seconds(double value) {
    return fmt::format("{:.3f}", value);
}

// Where the entry lies between the first and the last entry, from 0 to 1.
double Position(double time, double first, double last) {
    // A single entry, or entries sharing one time, would divide by zero. Otherwise, with first 2,
    // last 10 and time 4, the result is 2 / 8 = 0.25.
    if (last == first) return 0.0;
    return std::clamp((time - first) / (last - first), 0.0, 1.0);
}

}  // namespace

std::string_view ToString(LocalLogTarget target) {
    switch (target) {
        case LocalLogTarget::Loading:
            return "Loading";
    }
    return "Loading";
}

std::string_view ToString(LocalLogKind kind) {
    switch (kind) {
        case LocalLogKind::Error:
            return "Error";
        case LocalLogKind::Assert:
            return "Assert";
        case LocalLogKind::Warning:
            return "Warning";
        case LocalLogKind::Log:
            return "Log";
        case LocalLogKind::Exception:
            return "Exception";
    }
    return "Log";
}

void LocalLogService::SetupTarget(LocalLogTarget target, LocalLogTargetConfiguration configuration) {
    // Replaces the whole target, so entries and reset time from an earlier setup are gone.
    targets_[target] = Target{std::move(configuration), std::nullopt, {}};
}

void LocalLogService::Log(LocalLogTarget target, LocalLogKind kind, int id, std::string_view message) {
    auto& t = targets_[target];
    const auto& filter = t.configuration.LogTypeFilter;
    // A kind the filter lacks is dropped before any time or stack trace is taken; an empty filter
    // drops everything.
    if (std::find(filter.begin(), filter.end(), kind) == filter.end()) return;
    Entry entry{kind, id, std::string(message), Engine::Time::Clock().RealtimeSinceStartup(), {}};
    if (kind != LocalLogKind::Log && t.configuration.LogStackTrace) entry.stackTrace = CapturedStackTrace();
    t.entries.push_back(std::move(entry));
}

void LocalLogService::Reset(LocalLogTarget target) {
    // Entries stay. The reset time is applied when the file is built, so it also counts for
    // earlier entries: one logged at 3 s with a reset at 5 s shows -2.000.
    targets_[target].resetTime = Engine::Time::Clock().RealtimeSinceStartup();
}

std::string LocalLogService::FileName(LocalLogTarget target) {
    const bool csv = targets_[target].configuration.IsCsv;
    return std::string(ToString(target)) + (csv ? ".csv" : ".txt");
}

std::string LocalLogService::Content(LocalLogTarget target) {
    const auto& t = targets_[target];
    return t.configuration.IsCsv ? CsvContent(t) : TextContent(t);
}

std::string LocalLogService::CsvContent(const Target& t) const {
    // front() and back() need at least one entry; without any, not even the header line is
    // written.
    if (t.entries.empty()) return {};
    const double first = t.entries.front().time;
    const double last = t.entries.back().time;
    std::string text = "Type,ID,Message,T,T(d),T(r),P";
    const Entry* previous = nullptr;
    for (const auto& e : t.entries) {
        text += '\n';
        // With entries at 2, 3 and 6 s and no reset, the second row ends in 3.000,1.000,0,0.250. A
        // missing difference is a bare 0 here, while the text form leaves its line out.
        text += fmt::format("{},{},{},{},{},{},{}", Upper(ToString(e.kind)), e.id, e.message, Seconds(e.time),
                            previous ? Seconds(e.time - previous->time) : std::string("0"),
                            t.resetTime ? Seconds(e.time - *t.resetTime) : std::string("0"),
                            Seconds(Position(e.time, first, last)));
        previous = &e;
    }
    return text;
}

std::string LocalLogService::TextContent(const Target& t) const {
    if (t.entries.empty()) return {};
    const double first = t.entries.front().time;
    const double last = t.entries.back().time;
    std::string text;
    const Entry* previous = nullptr;
    for (const auto& e : t.entries) {
        if (e.kind != LocalLogKind::Log) text += "*" + Upper(ToString(e.kind)) + "*\n";
        text += fmt::format("[{}] << {} >>\n", e.id, e.message);
        text += "T :: " + Seconds(e.time) + "\n";
        if (previous) text += "T(d) :: " + Seconds(e.time - previous->time) + "\n";
        if (t.resetTime) text += "T(r) :: " + Seconds(e.time - *t.resetTime) + "\n";
        text += "P :: " + Seconds(Position(e.time, first, last)) + "\n";
        // Stack traces appear in this form only; the CSV has no column for them.
        if (!e.stackTrace.empty()) text += "****** BEGIN ******\n" + e.stackTrace + "****** END ******\n";
        text += "\n";
        previous = &e;
    }
    return text;
}

void LocalLogService::WriteFile(LocalLogTarget target) {
    const std::string name = FileName(target);
    std::string content = Content(target);
    if (targets_[target].configuration.NeedUpload) {
        // The content is moved away only once settings are loaded; without them it is still whole
        // for the local write below.
        if (auto settings = LocalLogFileSender::Settings::Load()) {
            LocalLogFileSender::Create(std::move(*settings), name, std::move(content));
            return;
        }
    }
    try {
        Engine::AtomicFile::WriteAllText(Engine::Paths::PersistentDataPath() / name, content);
    } catch (const std::exception& e) {
        // A failed write ends as a logged error and does not reach the caller.
        Debug::LogError(fmt::format("[LocalLogService] Cannot write {}: {}", name, e.what()));
    }
}

}  // namespace Vexo

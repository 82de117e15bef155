#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vexo::Engine {

enum class LogLevel { Info, Warning, Error, Exception };

// Name of a level as it appears at the front of a console line.
std::string_view ToString(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string text;
};

// The one log sink of the process. Everything the game logs goes through Write; the default
// sink prints to stderr. Tests swap the sink to capture lines (see LogCapture).
class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Write(LogLevel level, std::string_view text);

    // Installs a sink and returns the previous one; an empty sink restores the console.
    static Sink SetSink(Sink sink);
};

// Captures every line written while it lives; restores the previous sink when destroyed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear() { records_.clear(); }

private:
    std::vector<LogRecord> records_;
    Log::Sink previous_;
};

}  // namespace Vexo::Engine

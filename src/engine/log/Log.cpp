/*
 * Sends each log line to one process-wide sink, or to stderr while none is installed. A mutex
 * guards the sink while it is copied or exchanged, but not while it runs. LogCapture is built on
 * SetSink: it keeps the sink it replaced and puts it back, so nested captures must end in reverse
 * order.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>

namespace Vexo::Engine {
namespace {

// Local statics are created at first use, so code that logs during static initialisation finds
// them ready.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void WriteToConsole(const LogRecord& record) {
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "%.*s %s\n", static_cast<int>(ToString(record.level).size()),
                 ToString(record.level).data(), record.text.c_str());
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARN";
        case LogLevel::Error:
            return "ERROR";
        case LogLevel::Exception:
            return "EXCEPTION";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogRecord record{level, std::string(text)};
    Sink sink;
    {
        // The sink is copied under the lock and called after it, so a sink may itself call Write
        // or SetSink without a deadlock.
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(record);
    } else {
        WriteToConsole(record);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The sink holds this, which is why a capture can't be copied.
    previous_ = Log::SetSink([this](const LogRecord& record) { records_.push_back(record); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& record : records_) {
        if (record.level == level && record.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogCapture::Count(std::string_view fragment) const {
    std::size_t count = 0;
    for (const auto& record : records_) {
        if (record.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

}  // namespace Vexo::Engine

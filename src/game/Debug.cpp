/*
 * Forwards the game's log lines to the engine log, with each method fixing the level its lines are
 * written at.
 */
#include "game/Debug.h"

#include "engine/log/ErrorText.h"
#include "engine/log/Log.h"

namespace Vexo {

void Debug::Log(std::string_view message) {
    Engine::Log::Write(Engine::LogLevel::Info, message);
}

void Debug::Log(std::string_view message, const Engine::Object*) {
    Log(message);
}

void Debug::LogWarning(std::string_view message) {
    Engine::Log::Write(Engine::LogLevel::Warning, message);
}

void Debug::LogError(std::string_view message) {
    Engine::Log::Write(Engine::LogLevel::Error, message);
}

void Debug::LogException(const std::exception& exception) {
    Engine::Log::Write(Engine::LogLevel::Exception, exception.what());
}

void Debug::LogException(const std::exception_ptr& exception) {
    // An empty pointer holds no exception to take a text from, so it writes no line.
    if (!exception) return;
    Engine::Log::Write(Engine::LogLevel::Exception, Engine::ErrorText(exception));
}

}  // namespace Vexo

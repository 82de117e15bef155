#pragma once

#include <exception>
#include <string_view>

namespace Vexo::Engine {
class Object;
}  // namespace Vexo::Engine

namespace Vexo {

// The log wrapper every class of the game writes through. A line starts with the writing
// class's name in square brackets: "[GameStateProvider] Loaded". Errors and caught exceptions
// are logged without a guard; verbose lines are guarded by the writer's static IsDebugging
// switch and/or by isDebugBuild. Tokens, credentials and secrets never reach a line.
class Debug {
public:
    // True in development builds, false in release builds: it also selects the debug starting
    // state of a new player, which release players must never get.
#ifdef VEXO_RELEASE_BUILD
    static constexpr bool isDebugBuild = false;
#else
    static constexpr bool isDebugBuild = true;
#endif

    static void Log(std::string_view message);
    // `context` names the scene object the line is about; the console line is the message.
    static void Log(std::string_view message, const Engine::Object* context);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // Logs the exception's text (our exceptions carry no stack trace).
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception_ptr& exception);
    static void LogExceptionStackTrace(const std::exception& exception) {
        LogException(exception);
    }

    // Compiled out, as in the shipped game.
    static void Assert(bool) {}
    static void Assert(bool, std::string_view) {}
};

}  // namespace Vexo

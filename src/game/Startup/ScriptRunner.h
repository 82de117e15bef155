#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vexo::Engine {
class KeyboardInput;
class PointerInput;
class SceneObject;
}  // namespace Vexo::Engine

namespace Vexo {

// Plays a script of player steps against the running game, one step at a time, frame by
// frame: the headless executable, the window (before the player takes over) and flow tests
// all drive it the same way, calling Update once per frame before the frame runs.
//
// A script holds one step a line: a name and its arguments separated by blanks; blank lines
// and text after '#' are ignored. Element paths name objects from a scene root by their names
// ("KeyboardView/Keys/A"); screen points are pixels from the top-left corner, as in a
// screenshot. The steps are listed in ScriptSteps.cpp, with what each expects.
class ScriptRunner {
public:
    // What the runner needs of the game around it.
    struct Host {
        // Lays out, draws and writes the frame as a PNG; false when it could not.
        std::function<bool(const std::filesystem::path&)> screenshot;
        // Whether the service start-up has ended (the main scene's developer tool is usable).
        std::function<bool()> startupEnded;
        Engine::PointerInput* pointer = nullptr;    // default: the main pointer input
        Engine::KeyboardInput* keyboard = nullptr;  // default: the main keyboard
    };

    struct Step {
        std::string name;
        std::vector<std::string> args;
        int line = 0;
    };

    // What one call of a step answers: wait for the next frame, go on with the next step, or
    // stop the script with a reason.
    struct Outcome {
        enum class Kind { Wait, Next, Fail };
        Kind kind = Kind::Next;
        std::string reason;

        static Outcome Wait() { return {Kind::Wait, {}}; }
        static Outcome Next() { return {Kind::Next, {}}; }
        static Outcome Fail(std::string reason) { return {Kind::Fail, std::move(reason)}; }
    };

    // What a step sees on each call; `frame` counts the frames since the step began (0 on
    // its first call), `startedAt` is the clock's unscaled time then; `phase`, `index` and the
    // point are the step's own progress, kept between calls.
    struct Context {
        const Step* step = nullptr;
        Host* host = nullptr;
        // The script's own folder: a file the script reads is named from there, so that a
        // script finds its fixtures wherever it is played from.
        std::filesystem::path folder;
        int frame = 0;
        int phase = 0;
        std::size_t index = 0;
        double startedAt = 0.0;
        float pointX = 0.0f;  // a screen point the step keeps (pixels, y up)
        float pointY = 0.0f;
    };

    using Handler = std::function<Outcome(Context&)>;

    // One entry of the step table: the name, how many arguments it takes and its handler.
    struct StepType {
        std::string name;
        std::size_t minArgs = 0;
        std::size_t maxArgs = 0;
        std::string usage;
        Handler run;
    };

    enum class Status { Running, Done, Failed };

    // Reads a script; a line naming no known step, or with the wrong number of arguments,
    // fails here with "FILE:LINE: step: reason" in `error`.
    static std::optional<ScriptRunner> Parse(std::string_view text, std::string fileName, Host host,
                                             std::string& error);
    static std::optional<ScriptRunner> Load(const std::filesystem::path& file, Host host, std::string& error);

    // Runs steps until one waits for a frame; call once per frame.
    Status Update();
    Status CurrentStatus() const { return status_; }
    // "FILE:LINE: step: reason" once the script failed.
    const std::string& Error() const { return error_; }
    const std::vector<Step>& Steps() const { return steps_; }

    // The step table. Another screen's steps are added to it before scripts are read.
    static std::vector<StepType>& Types();
    static void AddType(StepType type);

    // The active object a path leads to: at each name the first active child so named, so an
    // inactive object does not hide an active one of the same name. None when there is none.
    static Engine::SceneObject* FindActive(std::string_view path);

private:
    ScriptRunner(std::vector<Step> steps, std::string fileName, Host host);
    const StepType* TypeOf(const Step& step) const;
    void Begin();

    std::vector<Step> steps_;
    std::string fileName_;
    std::filesystem::path folder_;
    Host host_;
    std::size_t current_ = 0;
    std::optional<Context> context_;
    Status status_ = Status::Running;
    std::string error_;
};

}  // namespace Vexo

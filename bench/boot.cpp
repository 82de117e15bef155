// Headless boots with the shipped content, fresh saves and no backend: from process start to the
// end of the service start-up, and from process start to the main menu's first frame (the
// loading bar filled, the version check passed, the menu's sprites drawn and its first frame run),
// with and without the process's exit after it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Run {
    int status = -1;
    // From just before the spawn to the first output line that begins with the awaited text.
    double secondsToLine = 0.0;
};

// Runs the game to its exit. With `line`, its standard output is a terminal, so that each line
// arrives as it is printed (a pipe would hold them until the exit), and the run notes when the
// line that begins with `line` came.
Run Spawn(const std::filesystem::path& data, std::vector<std::string> args, std::string_view line = {}) {
    std::vector<std::string> env = {"XDG_DATA_HOME=" + (data / "data").string(),
                                    "XDG_CACHE_HOME=" + (data / "cache").string(), "SDL_VIDEODRIVER=dummy",
                                    "SDL_AUDIODRIVER=dummy"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = VEXO_EXECUTABLE;
    std::vector<char*> argv{exe.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    Run run;
    int terminal = -1;
    std::string output = "/dev/null";
    if (!line.empty()) {
        terminal = posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
            if (terminal >= 0) close(terminal);
            return run;
        }
        output = ptsname(terminal);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_NOCTTY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        if (terminal >= 0) close(terminal);
        return run;
    }
    if (terminal >= 0) {
        // Read to the end (the terminal reports an error once the game has closed it), so that
        // the game never waits on a full terminal.
        std::string text;
        bool seen = false;
        char buffer[4096];
        for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
            if (!seen &&
                (text.starts_with(line) || text.find("\n" + std::string(line)) != std::string::npos)) {
                seen = true;
                run.secondsToLine =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
        }
        close(terminal);
        if (!seen) return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void BM_HeadlessBootToEndOfStartup(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "vexo-bench-boot";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(root);  // a first launch: no saves yet
        state.ResumeTiming();
        if (Spawn(root, {"--headless", "--until-started"}).status != 0) {
            state.SkipWithError("the boot did not reach the end of the start-up");
            break;
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_HeadlessBootToEndOfStartup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A script run starts on a fresh data folder of its own; it ends in the frame where the menu's
// Play button is up. No screenshot: encoding a PNG is not part of reaching the menu, and it would
// cost more than painting the frame.
std::filesystem::path MenuScript(const std::filesystem::path& root) {
    std::filesystem::create_directories(root);
    const auto script = root / "to-menu.txt";
    std::ofstream(script) << "wait-for MainMenuView/Play 900\n";
    return script;
}

// To the frame itself: the game prints its "vexo: N frames" line as soon as the script has
// ended in that frame; the exit after it (scenes, services and libraries let go) is left out.
void BM_HeadlessBootToMainMenuFirstFrame(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "vexo-bench-boot-menu";
    const auto script = MenuScript(root);
    for (auto _ : state) {
        const Run run = Spawn(root, {"--headless", "--script", script.string()}, "vexo: ");
        if (run.status != 0) {
            state.SkipWithError("the boot did not reach the main menu");
            break;
        }
        state.SetIterationTime(run.secondsToLine);
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_HeadlessBootToMainMenuFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The same run to the process's end, as a launcher waiting for the game would see it.
void BM_HeadlessBootToMainMenuThenExit(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "vexo-bench-boot-menu-exit";
    const auto script = MenuScript(root);
    for (auto _ : state) {
        if (Spawn(root, {"--headless", "--script", script.string()}).status != 0) {
            state.SkipWithError("the boot did not reach the main menu");
            break;
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_HeadlessBootToMainMenuThenExit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

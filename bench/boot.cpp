// Headless boots with the shipped content, fresh saves and no backend: from process start to the
// end of the service start-up, and from process start to the main menu's first frame (the
// loading bar filled, the version check passed, the menu's sprites drawn and its first frame run).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

int Spawn(const std::filesystem::path& data, std::vector<std::string> args) {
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

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_HeadlessBootToEndOfStartup(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "vexo-bench-boot";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(root);  // a first launch: no saves yet
        state.ResumeTiming();
        if (Spawn(root, {"--headless", "--until-started"}) != 0) {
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
void BM_HeadlessBootToMainMenuFirstFrame(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "vexo-bench-boot-menu";
    std::filesystem::create_directories(root);
    const auto script = root / "to-menu.txt";
    std::ofstream(script) << "wait-for MainMenuView/Play 900\n";
    for (auto _ : state) {
        if (Spawn(root, {"--headless", "--script", script.string()}) != 0) {
            state.SkipWithError("the boot did not reach the main menu");
            break;
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_HeadlessBootToMainMenuFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

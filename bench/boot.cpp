// A headless boot, from process start to the end of the service start-up, with the shipped
// content and fresh saves: what a player waits for before the loading bar is full.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

int RunBoot(const std::filesystem::path& data) {
    std::vector<std::string> env = {"XDG_DATA_HOME=" + (data / "data").string(),
                                    "XDG_CACHE_HOME=" + (data / "cache").string(), "SDL_VIDEODRIVER=dummy",
                                    "SDL_AUDIODRIVER=dummy"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = VEXO_EXECUTABLE;
    std::string headless = "--headless", until = "--until-started";
    char* argv[] = {exe.data(), headless.data(), until.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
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
        if (RunBoot(root) != 0) {
            state.SkipWithError("the boot did not reach the end of the start-up");
            break;
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_HeadlessBootToEndOfStartup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

/*
 * Starts the dev server as a child process and lets the game's own backend calls reach it over
 * HTTP. DevServerProgram learns the address from the first line the server prints, and its
 * destructor ends the process; between the two, a test passes the address to BackendConfig::Use
 * and only then logs in. One test runs the server twice on one state file to show that the
 * player's id survives. The other publishes an update into the state file before the server
 * starts, downloads it and plays its first level to the end.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BackendFixture.h"
#include "RecordingQuestions.h"
#include "engine/net/HttpClient.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/Endpoints/Content/UpdateConfigStateProvider.h"
#include "game/Models/AppConfig.h"
#include "game/Models/Level.h"
#include "support/LevelFixtures.h"
#include "support/ScriptedPlayer.h"
#include "support/Step1Autoplayer.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Testing::ScriptedPlayer;

// The contract server as a player runs it: its own process, a state file, a free port.
class DevServerProgram {
public:
    // Blocks until the server prints its first line or closes its output. Nothing is thrown on
    // failure: Url() just stays empty.
    explicit DevServerProgram(const std::filesystem::path& state) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(VEXO_DEVSERVER_EXECUTABLE, "devserver", "--port", "0", "--state", state.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves without running the exit handlers or
            // flushing the stdio buffers copied from the test process.
            _exit(127);
        }
        // The parent must drop its write end, or fgets would never see the end of the output if
        // the child died before printing.
        close(out[1]);
        output_ = fdopen(out[0], "r");
        char line[256] = {};
        // "devserver: listening on http://127.0.0.1:PORT/"
        if (output_ && std::fgets(line, sizeof line, output_)) {
            const std::string text = line;
            const auto at = text.find("http://");
            // Cuts the line end off. For an address of 22 characters that starts at 24, the last
            // kept character is at 45, and 45 + 1 - 24 = 22.
            if (at != std::string::npos) url_ = text.substr(at, text.find_last_not_of("\r\n") + 1 - at);
        }
    }
    ~DevServerProgram() {
        Engine::HttpClient::Main().CloseConnections();
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waiting for the exit means that a next run on the same state file starts after this
            // server has let go of it.
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (output_) std::fclose(output_);
    }

    const std::string& Url() const { return url_; }

private:
    // Stays -1 when no child exists. The destructor tests for > 0 because kill with -1 would
    // signal every process it may reach.
    pid_t pid_ = -1;
    // Stays open for the server's whole life, since its later writes to a pipe without a reader
    // would fail.
    std::FILE* output_ = nullptr;
    std::string url_;
};

class DevServerProgramTest : public Testing::BackendFixture {};

TEST_F(DevServerProgramTest, ADeviceLogsInToTheProgramAndKeepsItsPlayerAcrossRestarts) {
    Testing::TempFolder folder;
    std::string firstId;
    for (int run = 0; run < 2; ++run) {
        DevServerProgram program(folder / "state.db");
        ASSERT_TRUE(program.Url().starts_with("http://127.0.0.1:")) << program.Url();
        BackendConfig config;
        config.Url = program.Url();
        BackendConfig::Use(config);
        auto state = State();
        // Emptied so that the id read below must come from this log-in and not from the run
        // before.
        state->UserData.VexoId.clear();
        LogIn();
        const std::string id = State()->UserData.VexoId;
        EXPECT_FALSE(id.empty());
        if (run == 0) firstId = id;
        EXPECT_EQ(id, firstId) << "the state file keeps the device's player";
        EXPECT_TRUE(Run(Backend::SyncProgressAsync()));
    }
}

// The update the content tool packs, published on the program, downloaded through the game's own
// path; then the first level of C1, as it came down, is played to its end by a player who knows
// every answer.
TEST_F(DevServerProgramTest, APublishedContentUpdateIsDownloadedAndALevelOfC1PlayedThrough) {
    Testing::TempFolder folder;
    const auto state = folder / "state.db";
    const std::string publish = std::string(VEXO_DEVSERVER_EXECUTABLE) + " publish-update " +
                                VEXO_CONTENT_UPDATE_ARCHIVE + " --state " + state.string() + " > /dev/null";
    ASSERT_EQ(std::system(publish.c_str()), 0);

    DevServerProgram program(state);
    BackendConfig config;
    config.Url = program.Url();
    BackendConfig::Use(config);
    Services::Register<IUpdateConfigStateProvider>(std::make_shared<UpdateConfigStateProvider>());
    Services::Register<IQuestionsProvider>(std::make_shared<Testing::RecordingQuestions>());
    LogIn();

    ASSERT_EQ(Run(Backend::UpdateContentAsync()), UpdateContentResult::Success);
    const auto& worlds = services.appConfig->RemoteWorlds;
    ASSERT_FALSE(worlds.empty());
    EXPECT_EQ(worlds.front()->Id, "C1");
    EXPECT_FALSE(worlds.front()->Levels.empty()) << "a level of C1 is in the catalogue";
    EXPECT_EQ(Run(Backend::UpdateContentAsync()), UpdateContentResult::EmptyFile) << "nothing newer since";

    const auto level = worlds.front()->Levels.front();
    ASSERT_EQ(level->GetLevelType(), LevelType::Step1) << level->Id;
    // Taken before the player below is built, then assigned to its catalogue so that it knows the
    // downloaded worlds.
    const auto catalogue = *services.appConfig;
    // The player brings its own services and clock; the download's are no longer used.
    ScriptedPlayer::Options options;
    options.questions = 50;
    ScriptedPlayer player(options);
    player.Catalogue() = catalogue;
    Testing::RoutedLevel screen(player);
    Testing::PutInPlay(level);
    Testing::Step1Autoplayer autoplayer(player);
    const auto run = screen.Start();
    // The condition also does the work: each check makes one autoplayer step, then asks whether
    // the level has ended.
    ASSERT_TRUE(player.Time().RunUntil(
        [&] {
            autoplayer.Step();
            return run.IsCompleted();
        },
        60000));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(player.Count("spawn LevelEndView"), 1);
    const auto saved = player.State().GetLevel(level->Id);
    ASSERT_TRUE(saved) << "a level won is saved";
    EXPECT_EQ(saved->BestPercent, 100) << "every word found";
    EXPECT_GT(saved->BestScore, 0);
}

}  // namespace
}  // namespace Vexo

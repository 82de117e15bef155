/*
 * Plays short test scripts against a small scene and checks what they do to it. Parse turns the
 * text into a runner or an error; the runner's Update is then called once before each frame until
 * the script is done or has failed. The runner reaches the game through the Host, whose keyboard,
 * pointer and callbacks belong to the fixture, so clicks, drags, keys and screenshots can be
 * recorded. Errors have the form file:line: step: reason, and several tests compare them word for
 * word.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/input/KeyboardInput.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"
#include "game/Startup/ScriptRunner.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Engine::SceneObject;
using Engine::Vector2;

// Sums the drag it receives.
class DragSum : public Engine::ComponentOf<DragSum>, public Engine::IDragHandler {
public:
    static constexpr std::string_view Name = "DragSum";
    Vector2 total;
    // Adds up the deltas, so the result does not depend on how many events the drag is split into.
    void OnDrag(Engine::PointerEventData& event) override { total += event.delta; }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        auto& canvas = SceneObject::Create("Screen");
        canvas.AddComponent<Engine::Canvas>();
        // Ok sits at the screen's top-left quarter, drawn from the top-left corner 100..300, 100..200.
        auto& ok = Element("Ok", canvas, {200, 1920 - 150}, {200, 100});
        ok.AddComponent<Engine::Button>().OnClick += [this] { clicks.push_back("Ok"); };
        // Created before the active Twin and without a button, so a search by name that took the
        // first match would find this one and record no click.
        auto& hidden = Element("Twin", canvas, {800, 1000}, {100, 100});
        hidden.SetActive(false);
        Element("Twin", canvas, {800, 600}, {100, 100}).AddComponent<Engine::Button>().OnClick +=
            [this] { clicks.push_back("Twin"); };
        drag = &Element("Pad", canvas, {540, 400}, {300, 300}).AddComponent<DragSum>();
        // The host holds plain pointers to the fixture's members, and its callbacks capture the
        // fixture, so a runner must not outlive the test.
        host.keyboard = &keyboard;
        host.pointer = &harness.Input();
        // Records the path and reports success; no image file is written.
        host.screenshot = [this](const std::filesystem::path& file) {
            shots.push_back(file.string());
            return true;
        };
        // The start-up counts as over from the beginning, so no step has to wait for it.
        host.startupEnded = [] { return true; };
    }

    // Both anchors are at the parent's bottom-left corner, so centre is measured from there with y
    // up. A script counts y down from the top: 150 in a script is 1920 - 150 = 1770 here.
    static SceneObject& Element(const std::string& name, SceneObject& parent, Vector2 centre, Vector2 size) {
        auto& object = SceneObject::Create(name, &parent);
        auto* rect = object.GetRectTransform();
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta(size);
        object.AddComponent<Engine::Image>();
        return object;
    }

    // Runs the script a frame at a time until it ends or `maxFrames` ran; answers how it ended.
    ScriptRunner::Status Run(std::string_view text, int maxFrames = 3000,
                             const std::string& fileName = "test.txt") {
        // This local hides the member of the same name, which is why the member is written as
        // this->error below.
        std::string error;
        auto runner = ScriptRunner::Parse(text, fileName, host, error);
        if (!runner) {
            this->error = error;
            return ScriptRunner::Status::Failed;
        }
        // Update comes before the frame, so input given by a step is handled in the frame that
        // follows. The default limit of 3000 leaves room for a key step, which gives up after 900
        // frames.
        for (int frame = 0; frame < maxFrames; ++frame) {
            const auto status = runner->Update();
            if (status != ScriptRunner::Status::Running) {
                this->error = runner->Error();
                return status;
            }
            harness.Frames(1);
        }
        // The frame limit was reached with the script unfinished; the member error is left as it
        // was.
        return ScriptRunner::Status::Running;
    }

    Testing::SceneHarness harness;
    Engine::KeyboardInput keyboard;
    ScriptRunner::Host host;
    DragSum* drag = nullptr;
    std::vector<std::string> clicks;
    std::vector<std::string> shots;
    std::string error;
};

TEST_F(ScriptRunnerTest, ReadingRefusesUnknownStepsAndWrongArgumentCounts) {
    struct Case {
        const char* text;
        const char* error;  // empty: the script reads
    };
    // These errors must come from reading alone, since no runner is updated here. Comments and
    // blank lines are accepted, also after a step on the same line.
    const Case cases[] = {
        {"# a comment\n\n   frames 2   # two frames\n", ""},
        {"frames 1\nfly away\n", "test.txt:2: fly: no such step"},
        {"tap\n", "test.txt:1: tap: takes PATH"},
        {"wait-for A 3 4\n", "test.txt:1: wait-for: takes PATH [FRAMES]"},
        {"answer now\n", "test.txt:1: answer: takes nothing"},
    };
    for (const auto& c : cases) {
        std::string readError;
        const auto runner = ScriptRunner::Parse(c.text, "test.txt", host, readError);
        // A runner and an error exclude each other: a script that reads must leave the error text
        // empty.
        EXPECT_EQ(runner.has_value(), std::string(c.error).empty()) << c.text;
        EXPECT_EQ(readError, c.error) << c.text;
    }
}

TEST_F(ScriptRunnerTest, AFailingStepStopsTheScriptWithItsLineAndReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The first script fails on its second line, so the screenshot on its third must not happen.
    // In the type case the message has to quote the whole letter É, which takes more than one byte
    // in UTF-8.
    const Case cases[] = {
        {"frames 1\nwait-for Screen/Missing 3\nscreenshot after.png\n",
         "test.txt:2: wait-for: no active element Screen/Missing after 3 frames"},
        {"tap Screen/Missing\n", "test.txt:1: tap: no active element Screen/Missing"},
        {"frames many\n", "test.txt:1: frames: \"many\" is not a number of frames"},
        {"key 7\n", "test.txt:1: key: \"7\" is no key (A-Z, backspace, return)"},
        {"key A\n", "test.txt:1: key: nothing took A within 900 frames"},
        {"type ÉTÉ\n", "test.txt:1: type: \"É\" has no key"},
        {"start LevelController level\n", "test.txt:1: start: \"level\" is neither level=ID nor universe=N"},
    };
    for (const auto& c : cases) {
        shots.clear();
        // Run answers Failed both for a script that cannot be read and for a step that fails while
        // playing, so this table does not tell the two apart.
        EXPECT_EQ(Run(c.text), ScriptRunner::Status::Failed) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(shots.empty()) << "no step runs after a failed one";
    }
}

TEST_F(ScriptRunnerTest, TapsElementsAndPointsAndTakesScreenshots) {
    // The point 200 150 lies inside Ok, which gives its second click. The point 10 10 lies outside
    // the elements, so it passes without adding a click.
    ASSERT_EQ(Run("wait-for Screen/Ok\ntap Screen/Ok\ntap-at 200 150\ntap Screen/Twin\ntap-at 10 10\n"
                  "screenshot out/shot.png\n"),
              ScriptRunner::Status::Done)
        << error;
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok", "Twin"}))
        << "an inactive element does not hide an active one of the same name";
    EXPECT_EQ(shots, std::vector<std::string>{"out/shot.png"});
}

TEST_F(ScriptRunnerTest, DragsByScreenPixelsWithYDownTheScreen) {
    // The script's -60 means 60 pixels up the screen, which the pointer reports as +60.
    ASSERT_EQ(Run("drag Screen/Pad 120 -60\n"), ScriptRunner::Status::Done) << error;
    EXPECT_NEAR(drag->total.x, 120.0f, 0.01f);
    EXPECT_NEAR(drag->total.y, 60.0f, 0.01f) << "up the screen is y up for the pointer";
}

TEST_F(ScriptRunnerTest, KeysWaitUntilSomethingListensAndComeOneFrameApart) {
    std::string typed;
    int frame = 0;
    std::vector<int> frames;
    keyboard.ReturnDown += [&] { typed += '\n'; };
    // The letters are listened to only from the tenth frame on.
    auto tick = Engine::FrameLoop::Main().Add(0, [&] {
        // Equality, not a lower bound, so that the listener is added once; added on each later
        // frame, it would record every letter several times.
        if (++frame == 10)
            keyboard.LetterDown += [&](char c) {
                typed += c;
                frames.push_back(frame);
            };
    });
    // Return has a listener from the start and goes through at once; the letters wait for the
    // tenth frame and arrive as capitals. Backspace never gets a listener, so the script is
    // expected to end in failure.
    ASSERT_EQ(Run("key return\ntype vEXo\nkey backspace\n"), ScriptRunner::Status::Failed);
    // The callback refers to local variables, so it has to leave the global frame loop before they
    // go out of scope.
    Engine::FrameLoop::Main().Remove(tick);
    EXPECT_EQ(typed, "\nVEXO");
    ASSERT_EQ(frames.size(), 4u);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 1);
    EXPECT_EQ(error, "test.txt:3: key: nothing took backspace within 900 frames");
}

TEST_F(ScriptRunnerTest, SecondsCountFrameTime) {
    const double start = Engine::Time::Clock().UnscaledTime();
    ASSERT_EQ(Run("seconds 1.5\n"), ScriptRunner::Status::Done) << error;
    // The step can end up to one frame late, so the tolerance is a frame at 30 per second plus a
    // little for rounding.
    EXPECT_NEAR(Engine::Time::Clock().UnscaledTime() - start, 1.5, 1.0 / 30.0 + 1e-6);
}

TEST_F(ScriptRunnerTest, AGameStateFileTakesThePlaceOfTheSaveOnlyBeforeTheStartUp) {
    Services::Clear();  // no state provider left by an earlier test: the start-up has not begun
    Testing::TempFolder folder;
    Engine::Preferences::Open(folder / "prefs.db");
    const auto write = [&](const char* name, std::string_view text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    };
    const std::string good = write("good.json", R"({"questions": 7, "CompletedLevels": [
        {"Id": "level_1", "BestScore": 500, "BestPercent": 100, "BestVexo": true}]})");
    ASSERT_EQ(Run("state " + good + "\n"), ScriptRunner::Status::Done) << error;
    // Kept as text, to show further down that refused files change nothing in the save.
    const std::string stored = Engine::Preferences::Store().GetString(GameStateProvider::Key);
    const auto state = Engine::Json::Deserialize<GameState>(stored, true);
    EXPECT_EQ(state.RawQuestions(), 7);
    ASSERT_EQ(state.CompletedLevels.size(), 1u);
    EXPECT_TRUE(state.CompletedLevels[0]->BestVexo);

    // A relative name is read beside the script, not in the folder the game was started from.
    write("beside.json", R"({"questions": 3})");
    // The script's path matters here only for its folder; no script.txt is written.
    ASSERT_EQ(Run("state beside.json\n", 3000, (folder / "script.txt").string()), ScriptRunner::Status::Done)
        << error;
    EXPECT_EQ(Engine::Json::Deserialize<GameState>(
                  Engine::Preferences::Store().GetString(GameStateProvider::Key), true)
                  .RawQuestions(),
              3);
    // Puts the first save back, because the step before replaced it with 3 questions and the
    // checks below compare with the text stored first.
    ASSERT_EQ(Run("state " + good + "\n"), ScriptRunner::Status::Done) << error;

    const std::string broken = write("broken.json", "{\"questions\": ");
    const std::string missing = (folder / "missing.json").string();
    for (const auto& [script, reason] : {std::pair{"state " + broken, broken + " is no game state"},
                                         std::pair{"state " + missing, missing + " cannot be read"}}) {
        EXPECT_EQ(Run(script + "\n"), ScriptRunner::Status::Failed) << script;
        // Searches within the message because it also carries the script's name, line and step.
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_EQ(Engine::Preferences::Store().GetString(GameStateProvider::Key), stored)
            << "a refused file leaves the save as it was";
    }

    // Having a provider registered is what makes the step refuse. The file is the same one that
    // was accepted above, so its content cannot be the reason.
    Services::Register<IGameStateProvider>(std::make_shared<GameStateProvider>(nullptr, nullptr));
    EXPECT_EQ(Run("state " + good + "\n"), ScriptRunner::Status::Failed);
    EXPECT_NE(error.find("the start-up has begun"), std::string::npos) << error;
    Services::Clear();
    // Closed before the temporary folder that holds the database is removed at the end of the
    // test.
    Engine::Preferences::Close();
}

}  // namespace
}  // namespace Vexo

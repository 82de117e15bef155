/*
 * Turns script text into a checked list of steps and plays it from a per-frame call. Parse looks
 * up each name in the shared step table and checks the argument count, so a script with a bad line
 * is refused before anything runs. Update then calls the current step's handler until it asks to
 * wait, keeping one Context per step between frames. Steps from outside the built-in table must be
 * added before the scripts that use them are parsed.
 */
#include "game/Startup/ScriptRunner.h"

#include <fstream>
#include <sstream>

#include "engine/input/KeyboardInput.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/Startup/ScriptSteps.h"

namespace Vexo {

namespace {

// Splits at any whitespace, which also drops the '\r' that a Windows line ending leaves before the
// '\n'.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

Engine::SceneObject* FindActiveBelow(Engine::SceneObject& at, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return &at;
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& child : at.Children()) {
        if (child->IsDestroyed() || child->Name() != name || !child->ActiveInHierarchy()) continue;
        // A child whose name fits but which lacks the rest of the path does not end the search:
        // for "A/B" with two active children A, of which the second holds B, the second is tried
        // and B is found.
        if (auto* found = FindActiveBelow(*child, rest)) return found;
    }
    return nullptr;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<Step> steps, std::string fileName, Host host)
    : steps_(std::move(steps)),
      fileName_(std::move(fileName)),
      folder_(std::filesystem::path(fileName_).parent_path()),
      host_(std::move(host)) {
    // Filled in here so that the step handlers can use both without a null check.
    if (host_.pointer == nullptr) host_.pointer = &Engine::PointerInput::Main();
    if (host_.keyboard == nullptr) host_.keyboard = &Engine::KeyboardInput::Main();
}

std::vector<ScriptRunner::StepType>& ScriptRunner::Types() {
    static std::vector<StepType> types = BuiltInScriptSteps();
    return types;
}

// An entry of the same name is replaced, so the table holds one handler a name. Runners already
// parsed pick up the new handler too, since they look it up by name on each call, but their
// argument counts were checked against the old entry.
void ScriptRunner::AddType(StepType type) {
    for (auto& existing : Types()) {
        if (existing.name == type.name) {
            existing = std::move(type);
            return;
        }
    }
    Types().push_back(std::move(type));
}

const ScriptRunner::StepType* ScriptRunner::TypeOf(const Step& step) const {
    for (const auto& type : Types())
        if (type.name == step.name) return &type;
    return nullptr;
}

std::optional<ScriptRunner> ScriptRunner::Parse(std::string_view text, std::string fileName, Host host,
                                                std::string& error) {
    std::vector<Step> steps;
    int lineNumber = 0;
    std::size_t start = 0;
    // The bound includes text.size() so that the part after the last '\n' is still read, empty or
    // not; "frames 2\n" gives a second, empty line that is skipped. Setting start to size + 1 then
    // ends the loop.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        // Cuts at the first '#' wherever it stands, so an argument cannot contain one.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = Words(line);
        if (words.empty()) continue;
        Step step{words.front(), {words.begin() + 1, words.end()}, lineNumber};
        const StepType* type = nullptr;
        for (const auto& candidate : Types())
            if (candidate.name == step.name) type = &candidate;
        const std::string where = fileName + ":" + std::to_string(lineNumber) + ": " + step.name + ": ";
        if (type == nullptr) {
            error = where + "no such step";
            return std::nullopt;
        }
        if (step.args.size() < type->minArgs || step.args.size() > type->maxArgs) {
            error = where + "takes " + type->usage;
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return ScriptRunner(std::move(steps), std::move(fileName), std::move(host));
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::filesystem::path& file, Host host,
                                               std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    // An empty file yields an empty script, which is Done on the first Update.
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), std::move(host), error);
}

void ScriptRunner::Begin() {
    context_ = Context{};
    context_->folder = folder_;
    context_->startedAt = Engine::Time::Clock().UnscaledTime();
}

ScriptRunner::Status ScriptRunner::Update() {
    while (status_ == Status::Running) {
        if (current_ >= steps_.size()) {
            status_ = Status::Done;
            break;
        }
        const Step& step = steps_[current_];
        // The context lives from a step's first call until it answers Next, so startedAt is taken
        // once and frame, phase and index start from zero for each step.
        if (!context_) Begin();
        context_->step = &step;
        // Set on each call because host_ lies inside the runner: moving the runner between frames
        // changes its address.
        context_->host = &host_;
        // Looked up anew each time, as an entry added to the table can move the others.
        const StepType* type = TypeOf(step);
        Outcome outcome = type != nullptr ? type->run(*context_) : Outcome::Fail("no such step");
        if (outcome.kind == Outcome::Kind::Wait) {
            ++context_->frame;
            break;
        }
        if (outcome.kind == Outcome::Kind::Fail) {
            error_ = fileName_ + ":" + std::to_string(step.line) + ": " + step.name + ": " + outcome.reason;
            status_ = Status::Failed;
            break;
        }
        // No frame passes between steps: the next one starts within this same call, with a fresh
        // context.
        context_.reset();
        ++current_;
    }
    return status_;
}

// Searches the loaded scenes in order and goes on to the next root when one has the name but not
// the rest of the path. An empty path leads to nothing here, whereas below a root it means the
// object already reached.
Engine::SceneObject* ScriptRunner::FindActive(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Engine::Scene* scene : Engine::SceneManager::Main().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroyed() || root->Name() != rootName || !root->ActiveInHierarchy()) continue;
            if (auto* found = FindActiveBelow(*root, rest)) return found;
        }
    }
    return nullptr;
}

}  // namespace Vexo

/*
 * Stores the accumulated content state in one file and holds a parsed copy between calls. A load
 * fills the held copy from the file, a save drops it, and a modification replaces it once the new
 * file is written. Appending an update is a modification whose action is the merge. The held copy
 * has no lock, so it is touched on the main thread only.
 */
#include "game/Backend/Endpoints/Content/UpdateConfigStateProvider.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/platform/AtomicFile.h"
#include "game/DateTimeUtil.h"
#include "game/Debug.h"
#include "game/PathUtils.h"

namespace Vexo {

UpdateConfigStateProvider::UpdateConfigStateProvider() : savePath_(PathUtils::ContentPath() / FileName) {}

UpdateConfigStateProvider::UpdateConfigStateProvider(std::filesystem::path savePath)
    : savePath_(std::move(savePath)) {}

std::shared_ptr<UpdateConfigState> UpdateConfigStateProvider::ReadFile() const {
    std::error_code error;
    if (!std::filesystem::exists(savePath_, error)) {
        if (IsDebugging) Debug::Log("File not found: " + savePath_.string() + ". Creating empty config...");
        return std::make_shared<UpdateConfigState>();
    }
    std::ifstream file(savePath_, std::ios::binary);
    if (!file) throw std::runtime_error("[UpdateConfigStateProvider] cannot read " + savePath_.string());
    std::stringstream text;
    text << file.rdbuf();
    if (IsDebugging) Debug::Log("[UpdateConfigStateProvider] Read json=" + text.str());
    try {
        return std::make_shared<UpdateConfigState>(
            Engine::Json::Deserialize<UpdateConfigState>(text.str(), true));
    } catch (const Engine::JsonError& e) {
        // Parse errors are rethrown with the path, since the JSON error alone would not say which
        // file is at fault.
        throw std::runtime_error("[UpdateConfigStateProvider] " + savePath_.string() +
                                 " is not a content state: " + e.what());
    }
}

std::string UpdateConfigStateProvider::ToText(const UpdateConfigState& state) const {
    std::string text = Engine::Json::Serialize(state, true, Debug::isDebugBuild);
    if (IsDebugging) Debug::Log("[UpdateConfigStateProvider] Write json=" + text);
    return text;
}

Task<std::shared_ptr<UpdateConfigState>> UpdateConfigStateProvider::LoadStateAsync() {
    // If reading throws, nothing is held and the next call tries the file again. Callers share the
    // returned object, so a change made to it is seen by later loads.
    if (!cachedState_) cachedState_ = ReadFile();
    co_return cachedState_;
}

Task<> UpdateConfigStateProvider::SaveStateAsync(std::shared_ptr<UpdateConfigState> state) {
    if (!state) throw std::invalid_argument("state");
    // Writing comes before the reset: if it throws, the held copy stays.
    Engine::AtomicFile::WriteAllText(savePath_, ToText(*state));
    cachedState_.reset();
    co_return;
}

Task<> UpdateConfigStateProvider::ModifyStateAsync(std::function<void(UpdateConfigState&)> action) {
    // The held copy may only be read on the main thread, whatever thread the caller is on.
    co_await Async::SwitchToMainThread();
    const std::shared_ptr<UpdateConfigState> held = co_await LoadStateAsync();
    // The lists are copied here; the worker then rebuilds every record from text, so the
    // copy it changes shares nothing with what screens may be reading.
    auto copy = std::make_shared<UpdateConfigState>(*held);

    co_await Async::SwitchToThreadPool();
    // A co_await is not allowed inside a catch block, so the exception is kept here until the task
    // is back on the main thread.
    std::exception_ptr failure;
    try {
        *copy = Engine::Json::Deserialize<UpdateConfigState>(Engine::Json::Serialize(*copy, true), true);
        // The action runs on a worker thread, so it must not touch main-thread objects.
        action(*copy);
        Engine::AtomicFile::WriteAllText(savePath_, ToText(*copy));
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Async::SwitchToMainThread();

    // Leaving before the swap keeps the old held copy. After a swap, anyone still holding the
    // earlier state keeps it unchanged through their own pointer.
    if (failure) std::rethrow_exception(failure);
    // What was just written is what the next load would read back.
    cachedState_ = std::move(copy);
}

std::filesystem::path UpdateConfigStateProvider::SetAsideStoredState() {
    cachedState_.reset();
    std::error_code error;
    if (!std::filesystem::exists(savePath_, error)) return {};
    const Engine::DateTime now = DateTimeUtil::Provider().UtcNow();
    // Zero padding keeps the fields at a fixed width, so names sort by time: month 3 and day 5
    // become "0305".
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(),
                                          now.Day(), now.Hour(), now.Minute(), now.Second());
    std::filesystem::path aside = savePath_.string() + ".damaged-" + stamp;
    // The stamp has one-second steps. A second move within the same second finds its name taken
    // and gets "-1", a third gets "-2".
    for (int n = 1; std::filesystem::exists(aside, error); ++n) {
        aside = savePath_.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    }
    // This overload throws on failure, so no path is returned for a move that did not happen.
    std::filesystem::rename(savePath_, aside);
    Debug::LogWarning(
        "[UpdateConfigStateProvider] The stored content state cannot be read; it was moved to " +
        aside.filename().string() + " and the content starts again from the built-in worlds");
    return aside;
}

Task<> UpdateConfigStateProvider::AppendUpdateConfigAsync(UpdateConfig config, UpdateCaps caps) {
    if (config.IsEmpty()) co_return;
    const Engine::DateTime now = DateTimeUtil::Provider().UtcNow();
    // std::function needs a copyable callable; sharing the update means that copying the lambda
    // copies a pointer, not the whole content.
    auto shared = std::make_shared<const UpdateConfig>(std::move(config));
    // Named first: GCC 12 may free a temporary passed inside a co_await expression too early.
    auto modify = ModifyStateAsync(
        [shared, now, caps](UpdateConfigState& state) { state.AppendUpdateConfig(*shared, now, caps); });
    co_await modify;
}

}  // namespace Vexo

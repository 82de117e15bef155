#include "game/Framework/Controller/ControllerRunner.h"

#include <string>

namespace Vexo {

std::unordered_map<std::type_index, std::unique_ptr<IController<>>>& ControllerRunner::CachedClasses() {
    static std::unordered_map<std::type_index, std::unique_ptr<IController<>>> cachedClasses;
    return cachedClasses;
}

std::unordered_map<std::type_index, CancellationSource>& ControllerRunner::CancelationTokens() {
    static std::unordered_map<std::type_index, CancellationSource> cancelationTokens;
    return cancelationTokens;
}

void ControllerRunner::Stop(TypeId type) {
    auto& tokens = CancelationTokens();
    const auto it = tokens.find(type.Index);
    if (it == tokens.end()) return;
    // Out of the map before cancelling: a run that ends synchronously on the cancellation
    // must find the entry gone, not its own source.
    CancellationSource source = it->second;
    tokens.erase(it);
    source.Cancel();
    source.Release();
    if (IsDebugging) Debug::Log("[ControllerRunner] Stop: '" + std::string(type.Name) + "'");
}

void ControllerRunner::Forget(TypeId type) {
    // A run going holds the instance: it stays until that run is over.
    if (CancelationTokens().contains(type.Index)) return;
    CachedClasses().erase(type.Index);
}

Task<ControllerRunner::RunOutcome> ControllerRunner::RunAsync(IController<>* controller, TypeId type,
                                                              CancellationToken token) {
    Stop(type);
    CancellationSource source(token);
    CancelationTokens().insert_or_assign(type.Index, source);

    RunOutcome outcome = RunOutcome::Failed;
    try {
        if (IsDebugging) Debug::Log("[ControllerRunner] Start: '" + std::string(type.Name) + "'");
        // Awaited with cancellation turned into a flag; any other error is thrown on.
        const Task<void> run = controller->RunAsync(source.Token());
        co_await run.Done();
        const bool canceled = run.IsCanceled();
        if (!canceled) run.Result();
        if (IsDebugging) {
            Debug::Log(fmt::format("[{0}] End: '{1}' canceled={2}", "ControllerRunner", type.Name,
                                   ToText(canceled)));
        }
        outcome = canceled ? RunOutcome::Canceled : RunOutcome::Completed;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        Debug::LogError("[ControllerRunner] Exception occured when running '" + std::string(type.Name) + "'");
    } catch (...) {
        Debug::LogException(std::current_exception());
        Debug::LogError("[ControllerRunner] Exception occured when running '" + std::string(type.Name) + "'");
    }

    // Only this run's own registration is ended here; a newer run of the type keeps its source.
    auto& tokens = CancelationTokens();
    if (const auto it = tokens.find(type.Index); it != tokens.end() && it->second == source) {
        tokens.erase(it);
        source.Cancel();
        source.Release();
        if (IsDebugging) Debug::Log("[ControllerRunner] Stop: '" + std::string(type.Name) + "'");
    }
    co_return outcome;
}

}  // namespace Vexo

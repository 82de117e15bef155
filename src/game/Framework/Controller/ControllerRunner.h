#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/async/Task.h"
#include "engine/core/ToText.h"
#include "engine/core/TypeName.h"
#include "game/Debug.h"
#include "game/Framework/Controller/IController.h"

namespace Vexo {

// Starts controllers by type. A reference controller class has one instance for the life of
// the app (its Input and Result carry over from run to run); a value controller is made fresh
// for each start. Each run gets a cancellation source of its own, linked to the caller's
// token and cancelled when the run ends, so work the controller left on its token stops with
// it. At most one run per type goes on: a new start stops the old run, and the old run's end
// never touches the newer registration. Neither an exception nor a cancellation reaches the
// caller: a cancelled or failed run gives the default result, without reading Result.
class ControllerRunner {
public:
    // Switches the start, end, stop, input and result lines; nothing in the game turns it on.
    inline static bool IsDebugging = false;

    template <class T>
    static decltype(auto) GetOrCreate() {
        static_assert(std::is_base_of_v<IController<>, T>, "a controller implements IController");
        static_assert(std::is_default_constructible_v<T>,
                      "a controller has a public parameterless constructor");
        if constexpr (ValueController<T>) {
            return T{};
        } else {
            auto& cached = CachedClasses()[std::type_index(typeid(T))];
            if (!cached) cached = std::make_unique<T>();
            return static_cast<T&>(*cached);
        }
    }

    template <class TController>
    static Task<void> StartAsync(CancellationToken token = {}) {
        if constexpr (ValueController<TController>) {
            TController controller = GetOrCreate<TController>();
            co_await RunAsync(&controller, TypeId::Of<TController>(), token);
        } else {
            auto& controller = GetOrCreate<TController>();
            co_await RunAsync(&controller, TypeId::Of<TController>(), token);
        }
    }

    template <class TController, class TResult>
    static Task<TResult> StartAsync(CancellationToken token = {}) {
        static_assert(std::is_base_of_v<IController<TResult>, TController>,
                      "the controller has this Result type");
        static_assert(!ValueController<TController>, "only reference controllers leave a Result");
        auto& controller = GetOrCreate<TController>();
        const RunOutcome outcome = co_await RunAsync(&controller, TypeId::Of<TController>(), token);
        co_return ResultOf<TController, TResult>(controller, outcome);
    }

    template <class TController, class TResult, class TInput>
    static Task<TResult> StartAsync(TInput input, CancellationToken token) {
        static_assert(std::is_base_of_v<IController<TResult, TInput>, TController>,
                      "the controller has these Result and Input types");
        static_assert(!ValueController<TController>, "only reference controllers take an Input");
        if (IsDebugging) {
            Debug::Log(fmt::format("[ControllerRunner] {0} Input({1})='{2}'", SimpleTypeName<TController>(),
                                   SimpleTypeName<TInput>(), ToText(input)));
        }
        auto& controller = GetOrCreate<TController>();
        static_cast<IController<TResult, TInput>&>(controller).SetInput(std::move(input));
        const RunOutcome outcome = co_await RunAsync(&controller, TypeId::Of<TController>(), token);
        co_return ResultOf<TController, TResult>(controller, outcome);
    }

    template <class T>
    static void Stop() {
        Stop(TypeId::Of<T>());
    }

    // Drops the kept instance of T unless a run of it is going, so that the next GetOrCreate
    // makes one over the services registered then. Only a process that registers its services
    // anew needs it (a test that boots the game); the game registers them once.
    template <class T>
    static void Forget() {
        Forget(TypeId::Of<T>());
    }

private:
    enum class RunOutcome : std::uint8_t { Completed, Canceled, Failed };

    // The instance's Result after a completed run; the default, without reading Result, after
    // a cancelled or failed one.
    template <class TController, class TResult>
    static TResult ResultOf(TController& controller, RunOutcome outcome) {
        TResult value{};
        if (outcome == RunOutcome::Completed) value = static_cast<IController<TResult>&>(controller).Result();
        if (IsDebugging) {
            Debug::Log(fmt::format("[ControllerRunner] {0} Result({1})='{2}'", SimpleTypeName<TController>(),
                                   SimpleTypeName<TResult>(), ToText(value)));
        }
        return value;
    }

    // The run step shared by every StartAsync form. The controller outlives the run: it is
    // either kept for the whole app or lives in the awaiting StartAsync frame.
    static Task<RunOutcome> RunAsync(IController<>* controller, TypeId type, CancellationToken token);
    static void Stop(TypeId type);
    static void Forget(TypeId type);

    static std::unordered_map<std::type_index, std::unique_ptr<IController<>>>& CachedClasses();
    static std::unordered_map<std::type_index, CancellationSource>& CancelationTokens();
};

}  // namespace Vexo

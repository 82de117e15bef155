#pragma once

#include <utility>

#include "game/Framework/Controller/ControllerRunner.h"
#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The bases of the popups, gameplay steps, backend operations and the map and mission
// screens. Each names the deriving class itself first, so its static operations start that
// class through the ControllerRunner:
//   Controller<TController>                    runs, no result
//   Controller<TController, TResult>           leaves a Result
//   Controller<TController, TResult, TInput>   also takes an Input before it runs
// Result and Input start at their defaults; a derived controller may override the accessors
// (the runner always goes through them).
template <class TController, class TResult = detail::NoValue, class TInput = detail::NoValue>
class Controller : public IController<TResult, TInput> {
public:
    virtual TInput Input() const { return input_; }
    void SetInput(TInput input) override { input_ = std::move(input); }
    TResult Result() const override { return result_; }

    static TController& GetOrCreate() { return ControllerRunner::GetOrCreate<TController>(); }
    static Task<TResult> StartAsync(TInput input, CancellationToken token = {}) {
        return ControllerRunner::StartAsync<TController, TResult, TInput>(std::move(input), std::move(token));
    }
    static void Stop() { ControllerRunner::Stop<TController>(); }

protected:
    Controller() = default;
    virtual void SetResult(TResult result) { result_ = std::move(result); }

private:
    TInput input_{};
    TResult result_{};
};

template <class TController, class TResult>
class Controller<TController, TResult, detail::NoValue> : public IController<TResult> {
public:
    TResult Result() const override { return result_; }

    static TController& GetOrCreate() { return ControllerRunner::GetOrCreate<TController>(); }
    static Task<TResult> StartAsync(CancellationToken token = {}) {
        return ControllerRunner::StartAsync<TController, TResult>(std::move(token));
    }
    static void Stop() { ControllerRunner::Stop<TController>(); }

protected:
    Controller() = default;
    virtual void SetResult(TResult result) { result_ = std::move(result); }

private:
    TResult result_{};
};

template <class TController>
class Controller<TController, detail::NoValue, detail::NoValue> : public IController<> {
public:
    static TController& GetOrCreate() { return ControllerRunner::GetOrCreate<TController>(); }
    static Task<void> StartAsync(CancellationToken token = {}) {
        return ControllerRunner::StartAsync<TController>(std::move(token));
    }
    static void Stop() { ControllerRunner::Stop<TController>(); }

protected:
    Controller() = default;
};

}  // namespace Vexo

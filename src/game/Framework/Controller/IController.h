#pragma once

#include "engine/async/Task.h"

namespace Vexo {

namespace detail {
// Fills the unused type parameters of the controller interfaces and bases.
struct NoValue {};
}  // namespace detail

// A controller: one asynchronous operation that may take an input before it runs and leaves a
// typed result behind. IController<> runs; IController<TResult> also has a Result;
// IController<TResult, TInput> also takes an Input.
template <class TResult = detail::NoValue, class TInput = detail::NoValue>
class IController;

template <>
class IController<detail::NoValue, detail::NoValue> {
public:
    virtual ~IController() = default;
    virtual Task<void> RunAsync(CancellationToken token) = 0;
};

template <class TResult>
class IController<TResult, detail::NoValue> : public IController<> {
public:
    virtual TResult Result() const = 0;
};

template <class TResult, class TInput>
class IController : public IController<TResult> {
public:
    virtual void SetInput(TInput input) = 0;
};

// Screens and checks that are made fresh for every run and never kept by the runner declare
// `static constexpr bool IsValueType = true;`.
template <class T>
concept ValueController = requires {
    requires T::IsValueType;
};

}  // namespace Vexo

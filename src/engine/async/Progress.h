#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Vexo::Engine {

// A sink for progress values (a loading bar, a popup's gauge). Progress sinks are passed as
// shared pointers; an empty pointer means nobody listens.
template <class T>
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Report(T value) = 0;
};

// A sink that calls a function with each value.
template <class T>
class Progress final : public IProgress<T> {
public:
    explicit Progress(std::function<void(T)> handler) : handler_(std::move(handler)) {}
    void Report(T value) override {
        if (handler_) handler_(std::move(value));
    }

    static std::shared_ptr<IProgress<T>> Make(std::function<void(T)> handler) {
        return std::make_shared<Progress<T>>(std::move(handler));
    }

private:
    std::function<void(T)> handler_;
};

}  // namespace Vexo::Engine

namespace Vexo {
using Engine::IProgress;
using Engine::Progress;
}  // namespace Vexo

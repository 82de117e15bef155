#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Vexo::Engine {

// Where a long operation tells how far it has come, from 0 to 1 (a loading bar, a popup's
// gauge, a download). A small value passed by copy to every call that reports: copies share
// one handler, so a copy costs a reference count, never a copy of what the handler holds.
// An empty progress (the default) listens to nothing; reporting to it does nothing, so an
// operation reports without asking whether anybody listens.
class Progress {
public:
    Progress() = default;
    Progress(std::nullptr_t) {}  // implicit: none listens

    template <class Handler>
    requires(!std::same_as<std::remove_cvref_t<Handler>, Progress> && std::invocable<Handler&, float>)
        Progress(Handler handler) {  // implicit: any function of a float is a progress
        if constexpr (std::is_constructible_v<bool, const Handler&>) {
            if (!static_cast<bool>(handler)) return;  // an empty function listens to nothing
        }
        handler_ = std::make_shared<const std::function<void(float)>>(std::move(handler));
    }

    void Report(float value) const {
        if (handler_) (*handler_)(value);
    }
    // The same as Report, so that a progress can stand where a function of a float is asked.
    void operator()(float value) const { Report(value); }

    explicit operator bool() const { return handler_ != nullptr; }

private:
    std::shared_ptr<const std::function<void(float)>> handler_;
};

}  // namespace Vexo::Engine

namespace Vexo {
using Engine::Progress;
}  // namespace Vexo

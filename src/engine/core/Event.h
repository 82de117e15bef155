#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Vexo::Engine {

// A multicast event. Raising iterates a snapshot of the subscribers, so a handler may
// subscribe or unsubscribe (itself or others) while the event is being raised; a handler that
// throws stops the raise and the exception reaches the raiser.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Subscription = std::uint64_t;

    Subscription Subscribe(Handler handler) {
        const Subscription id = nextId_++;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }

    Subscription operator+=(Handler handler) { return Subscribe(std::move(handler)); }

    void Unsubscribe(Subscription id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
        }
    }

    void operator-=(Subscription id) { Unsubscribe(id); }

    void Raise(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) entry.second(args...);
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<Subscription, Handler>> handlers_;
    Subscription nextId_ = 1;
};

}  // namespace Vexo::Engine

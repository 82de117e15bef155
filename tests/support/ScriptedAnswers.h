#pragma once

#include <deque>
#include <utility>

namespace Vexo::Testing {

// The answers a scripted service gives, in order: queued by a test, or the fallback once none
// is queued.
template <class T>
class ScriptedAnswers {
public:
    explicit ScriptedAnswers(T fallback = T{}) : fallback_(std::move(fallback)) {}

    void Queue(T answer) { queued_.push_back(std::move(answer)); }
    void Clear() { queued_.clear(); }
    bool Empty() const { return queued_.empty(); }

    T Next() {
        if (queued_.empty()) return fallback_;
        T answer = std::move(queued_.front());
        queued_.pop_front();
        return answer;
    }

private:
    T fallback_;
    std::deque<T> queued_;
};

}  // namespace Vexo::Testing

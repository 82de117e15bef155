#include "engine/async/Task.h"

namespace Vexo::Engine::detail {

bool TaskStateBase::IsCanceled() const {
    if (!error_) return false;
    try {
        std::rethrow_exception(error_);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Vexo::Engine::detail

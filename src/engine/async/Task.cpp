/*
 * Records the exception that ends a task and classifies it as a cancellation or a failure, at once
 * where the C++ ABI reveals its type, otherwise by one deferred rethrow.
 */
#include "engine/async/Task.h"

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define VEXO_HAS_CXXABI 1
#endif

#include <typeinfo>

#include "engine/log/Log.h"

namespace Vexo::Engine::detail {

void TaskStateBase::SetCurrentError() {
    error_ = std::current_exception();
    errorKind_ = ErrorKind::Unknown;
#ifdef VEXO_HAS_CXXABI
    // Most errors ending a coroutine are cancellations passing through: tell them by the
    // exception's type, so that nobody pays a rethrow to ask later.
    if (const std::type_info* type = abi::__cxa_current_exception_type()) {
        // Only the exact type matches here; a class derived from OperationCanceled stays Unknown
        // until IsCanceled catches it by base reference.
        if (*type == typeid(OperationCanceled)) errorKind_ = ErrorKind::Canceled;
    }
#endif
}

void TaskStateBase::RunCallback(const std::function<void()>& callback) noexcept {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Exception, std::string("[Task] A completion callback failed: ") + e.what());
    } catch (...) {
        Log::Write(LogLevel::Exception, "[Task] A completion callback failed");
    }
}

bool TaskStateBase::IsCanceled() const {
    switch (errorKind_) {
        case ErrorKind::None:
            return false;
        case ErrorKind::Canceled:
            return true;
        case ErrorKind::NotCanceled:
            return false;
        case ErrorKind::Unknown:
            break;
    }
    // Reached only while the kind is Unknown, which implies a stored error to rethrow. The answer
    // goes into the mutable errorKind_, so later calls return from the switch.
    try {
        std::rethrow_exception(error_);
    } catch (const OperationCanceled&) {
        errorKind_ = ErrorKind::Canceled;
    } catch (...) {
        errorKind_ = ErrorKind::NotCanceled;
    }
    return errorKind_ == ErrorKind::Canceled;
}

}  // namespace Vexo::Engine::detail

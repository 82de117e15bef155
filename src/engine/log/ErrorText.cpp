/*
 * Turns a stored exception into text by rethrowing it and catching it by type.
 */
#include "engine/log/ErrorText.h"

namespace Vexo::Engine {

std::string ErrorText(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined, so it is answered first.
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Vexo::Engine

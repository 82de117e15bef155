#pragma once

#include <exception>
#include <string>

namespace Vexo::Engine {

// The message of an error for a log line or the screen: what() of a standard exception,
// "unknown error" for anything else thrown, and for no error at all.
std::string ErrorText(const std::exception_ptr& error);

}  // namespace Vexo::Engine

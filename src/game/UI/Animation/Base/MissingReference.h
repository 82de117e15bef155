#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vexo {

// A field or a looked-up component that an animation needs is empty: the template lacks it
// or the element was destroyed. The animation stops at that point with this error.
class MissingReferenceException : public std::runtime_error {
public:
    MissingReferenceException(std::string_view owner, std::string_view what)
        : std::runtime_error("[" + std::string(owner) + "] Missing reference: " + std::string(what)) {}
};

// The referenced object, or the error naming the owner class and the field.
template <class T>
T& Require(T* target, std::string_view owner, std::string_view what) {
    if (target == nullptr) throw MissingReferenceException(owner, what);
    return *target;
}

}  // namespace Vexo

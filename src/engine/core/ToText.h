#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/TypeName.h"

namespace Vexo::Engine {

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// The text a log line shows for a value: booleans as "True"/"False", numbers in the C
// locale (shortest round-trip form for floats), strings as they are, an absent value as
// nothing, an enum by its name where it has a ToString (else its number), a record through
// its own ToString() or else by its type name.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (HasToString<T>) {
        return std::string(value.ToString());
    } else if constexpr (std::is_enum_v<T> && requires { ToString(value); }) {
        return std::string(ToString(value));  // the enum's own names, found next to it
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    } else {
        return std::string(FullTypeName<T>());
    }
}

template <class T>
std::string ToText(const std::optional<T>& value) {
    return value ? ToText(*value) : std::string();
}

template <class T>
std::string ToText(const std::shared_ptr<T>& value) {
    return value ? ToText(*value) : std::string();
}

}  // namespace Vexo::Engine

namespace Vexo {
using Engine::ToText;
}  // namespace Vexo

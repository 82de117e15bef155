#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Vexo::Engine {

namespace detail {

template <class T>
constexpr std::string_view RawTypeName() {
    // "... [with T = Vexo::WorldMapController; std::string_view = ...]" on GCC and Clang.
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t begin = pretty.find(marker) + marker.size();
    std::size_t end = begin;
    int depth = 0;
    for (; end < pretty.size(); ++end) {
        const char c = pretty[end];
        if (c == '<' || c == '(' || c == '[') ++depth;
        if (c == '>' || c == ')') --depth;
        if (c == ']') {
            if (depth == 0) break;
            --depth;
        }
        if (c == ';' && depth == 0) break;
    }
    return pretty.substr(begin, end - begin);
}

// The name after the last "::" that is not inside template arguments.
constexpr std::string_view StripNamespaces(std::string_view name) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

std::string DottedName(std::string_view qualified);

}  // namespace detail

// A class may give the name its log lines use ("SimpleRouter`1") as a constant.
template <class T>
concept HasDeclaredTypeName = requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

// The class name without its namespace, as log lines write it: "WorldMapController".
// Derived from the compiler's readable name (never a mangled one), or the class's own
// TypeName constant when it declares one.
template <class T>
constexpr std::string_view SimpleTypeName() {
    if constexpr (HasDeclaredTypeName<T>) {
        return std::string_view(T::TypeName);
    } else {
        return detail::StripNamespaces(detail::RawTypeName<T>());
    }
}

// The namespace-qualified name with dots, as "[{0}]" writes a type: "Vexo.GameplayConfigProvider".
template <class T>
std::string_view FullTypeName() {
    static const std::string name = detail::DottedName(detail::RawTypeName<T>());
    return name;
}

// A type as a value: a key for type-indexed maps and the name for log lines.
struct TypeId {
    std::type_index Index;
    std::string_view Name;

    template <class T>
    static TypeId Of() {
        return TypeId{std::type_index(typeid(T)), SimpleTypeName<T>()};
    }

    bool operator==(const TypeId& other) const { return Index == other.Index; }
};

}  // namespace Vexo::Engine

namespace Vexo {
using Engine::FullTypeName;
using Engine::SimpleTypeName;
using Engine::TypeId;
}  // namespace Vexo

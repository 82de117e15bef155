#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"

namespace Vexo::Engine {

using JsonValue = nlohmann::ordered_json;

// Raised for text that is not JSON, for a value that does not fit its member (with the path
// of the member, "$.CompletedLevels[3].BestScore") and for a missing required key.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message), message_(message) {}
    const char* what() const noexcept override { return full_.empty() ? message_.c_str() : full_.c_str(); }

    // Called while the error travels up through the records, innermost member first.
    void PrependPath(std::string_view segment) {
        path_.insert(0, segment);
        full_ = message_ + " at $" + path_;
    }

private:
    std::string message_;
    std::string path_;
    std::string full_;
};

// The two ways the game writes a record, both driven by the record's one `Fields()` declaration
// (engine/data/Fields.h):
//
// Field style, the engine's own serialiser: keys are the field names in declaration order
// (private saved fields included); nested records are always objects, also where the pointer is
// empty; lists are arrays; enums are numbers; dictionaries are not supported and such members
// are left out. Reading starts from the record's constructor: a missing key keeps the
// constructor's value, an explicit null reads as the empty value (empty text, [], a fresh
// record). An optional member is written only when it holds a value. A top-level none is "".
//
// General style, the general JSON library with default values populated: keys are property
// names; dictionaries are objects; none is written as null; reading gives every member the text
// does not mention its type's zero (0, false, empty, none), replacing the constructor's value;
// a member declared `.Required()` must be present.
enum class JsonStyle { Field, General };

namespace Json {

// Parses JSON text; throws JsonError with the parser's position on malformed text.
JsonValue Parse(std::string_view text);
// Compact, or indented by `indentWidth` blanks. Broken UTF-8 in strings is replaced, not thrown.
std::string Dump(const JsonValue& value, bool indented, int indentWidth);

template <class T>
JsonValue ToJson(const T& value, JsonStyle style);
template <class T>
void FromJson(const JsonValue& json, T& out, JsonStyle style);

// Writes `value`; a none (empty pointer or optional) gives "" in field style and "null" in the
// general style. Field style indents by four blanks, the general style by two.
template <class T>
std::string Serialize(const T& value, bool useFieldStyle, bool indented = false);

// Reads text written by Serialize. Empty or blank text reads as none / the default value.
template <class T>
T Deserialize(std::string_view text, bool useFieldStyle);

// ---------------------------------------------------------------------------------------------
// Implementation.

namespace detail {

template <class T>
concept Record = requires {
    T::Fields();
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&!std::same_as<T, JsonValue>;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept None = IsOptional<T>::value || IsSharedPtr<T>::value;

template <class T, class F>
void ForEachField(F&& f) {
    std::apply([&](const auto&... field) { (f(field), ...); }, T::Fields());
}

[[noreturn]] void ThrowMismatch(const JsonValue& json, std::string_view expected);
JsonValue FloatValue(float value);
std::int64_t ReadInt64(const JsonValue& json, std::int64_t min, std::int64_t max);
std::uint64_t ReadUInt64(const JsonValue& json);
double ReadDouble(const JsonValue& json);
bool ReadBool(const JsonValue& json);
std::string ReadString(const JsonValue& json);

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
    } else {
        static_assert(Integer<Key>, "dictionary keys are text, integers or enums");
        return std::to_string(key);
    }
}

template <class Key>
Key KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<Key>) {
        using U = std::underlying_type_t<Key>;
        return static_cast<Key>(static_cast<U>(
            ReadInt64(JsonValue(text), std::numeric_limits<U>::min(), std::numeric_limits<U>::max())));
    } else if constexpr (std::is_unsigned_v<Key>) {
        return static_cast<Key>(
            ReadInt64(JsonValue(text), 0, static_cast<std::int64_t>(std::numeric_limits<Key>::max())));
    } else {
        return static_cast<Key>(
            ReadInt64(JsonValue(text), std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max()));
    }
}

// The value a member takes in the general style when the text does not mention it: what
// default(T) is. A record held by value is zeroed member by member, as a plain struct would be.
template <class T>
void Zero(T& value) {
    if constexpr (Record<T>) {
        ForEachField<T>([&](const auto& field) {
            if (field.InGeneralStyle()) Zero(value.*(field.member));
        });
    } else {
        value = T{};
    }
}

template <class T>
JsonValue Write(const T& value, JsonStyle style);
template <class T>
void Read(const JsonValue& json, T& out, JsonStyle style);

template <class T>
JsonValue WriteRecord(const T& value, JsonStyle style) {
    JsonValue object = JsonValue::object();
    ForEachField<T>([&](const auto& field) {
        using Member = std::remove_cvref_t<decltype(value.*(field.member))>;
        if (style == JsonStyle::Field) {
            if (!field.InFieldStyle()) return;
            if constexpr (Map<Member>) {
                return;  // the field serialiser has no dictionaries
            } else if constexpr (IsOptional<Member>::value) {
                const auto& member = value.*(field.member);
                if (member) object.emplace(std::string(field.name), Write(*member, style));
            } else {
                object.emplace(std::string(field.name), Write(value.*(field.member), style));
            }
        } else {
            if (!field.InGeneralStyle()) return;
            object.emplace(std::string(field.property), Write(value.*(field.member), style));
        }
    });
    return object;
}

template <class T>
JsonValue Write(const T& value, JsonStyle style) {
    if constexpr (std::same_as<T, JsonValue>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return JsonValue(value);
    } else if constexpr (std::is_enum_v<T>) {
        return JsonValue(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, float>) {
        return FloatValue(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return JsonValue(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return JsonValue(std::string(std::string_view(value)));
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value, style) : JsonValue(nullptr);
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if (value) return Write(*value, style);
        if (style == JsonStyle::Field) {
            static_assert(std::is_default_constructible_v<Element>);
            return Write(Element{}, style);  // nested records are never null in field style
        }
        return JsonValue(nullptr);
    } else if constexpr (IsVector<T>::value) {
        JsonValue array = JsonValue::array();
        array.get_ref<JsonValue::array_t&>().reserve(value.size());
        for (const auto& item : value) {
            array.push_back(Write(static_cast<const typename T::value_type&>(item), style));
        }
        return array;
    } else if constexpr (Map<T>) {
        JsonValue object = JsonValue::object();
        for (const auto& [key, item] : value) object.emplace(KeyText(key), Write(item, style));
        return object;
    } else if constexpr (Record<T>) {
        return WriteRecord(value, style);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: declare static constexpr auto Fields()");
    }
}

// Finds `key` among an object's members, starting at `cursor` (keys usually come in declaration
// order, so the search is one step most of the time).
const JsonValue* FindMember(const JsonValue::object_t& object, std::string_view key, std::size_t& cursor);

template <class Member>
void ReadMember(const JsonValue& json, Member& member, JsonStyle style, std::string_view key) {
    try {
        Read(json, member, style);
    } catch (JsonError& error) {
        error.PrependPath("." + std::string(key));
        throw;
    }
}

template <class T>
void ReadRecord(const JsonValue& json, T& out, JsonStyle style) {
    if (!json.is_object()) ThrowMismatch(json, "an object");
    const auto& object = json.get_ref<const JsonValue::object_t&>();
    std::size_t cursor = 0;
    ForEachField<T>([&](const auto& field) {
        using Member = std::remove_cvref_t<decltype(out.*(field.member))>;
        auto& member = out.*(field.member);
        if (style == JsonStyle::Field) {
            if (!field.InFieldStyle()) return;
            if constexpr (!Map<Member>) {
                if (const JsonValue* item = FindMember(object, field.name, cursor)) {
                    ReadMember(*item, member, style, field.name);
                } else if constexpr (IsSharedPtr<Member>::value) {
                    // The field serialiser always leaves nested records in place.
                    if (!member) member = std::make_shared<typename Member::element_type>();
                }
            }
        } else {
            if (!field.InGeneralStyle()) return;
            if (const JsonValue* item = FindMember(object, field.property, cursor)) {
                ReadMember(*item, member, style, field.property);
            } else if (field.required) {
                throw JsonError("Required property '" + std::string(field.property) + "' not found");
            } else {
                Zero(member);
            }
        }
    });
}

template <class T>
void Read(const JsonValue& json, T& out, JsonStyle style) {
    if constexpr (std::same_as<T, JsonValue>) {
        out = json;
    } else if constexpr (std::same_as<T, bool>) {
        if (json.is_null()) {
            out = false;
        } else {
            out = ReadBool(json);
        }
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (json.is_null()) {
            out = T{};
        } else if constexpr (std::is_unsigned_v<U> && sizeof(U) == 8) {
            out = static_cast<T>(ReadUInt64(json));
        } else {
            out = static_cast<T>(
                static_cast<U>(ReadInt64(json, static_cast<std::int64_t>(std::numeric_limits<U>::min()),
                                         static_cast<std::int64_t>(std::numeric_limits<U>::max()))));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_null()) {
            out = T{};
        } else {
            const double value = ReadDouble(json);
            if constexpr (std::same_as<T, float>) {
                if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
                    ThrowMismatch(json, "a single-precision number");
                }
            }
            out = static_cast<T>(value);
        }
    } else if constexpr (Integer<T>) {
        if (json.is_null()) {
            out = T{};
        } else if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
            out = ReadUInt64(json);
        } else {
            out = static_cast<T>(ReadInt64(json, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                                           static_cast<std::int64_t>(std::numeric_limits<T>::max())));
        }
    } else if constexpr (std::same_as<T, std::string>) {
        out = json.is_null() ? std::string() : ReadString(json);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            Read(json, value, style);
            out = std::move(value);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename T::element_type;
        if (json.is_null() && style == JsonStyle::General) {
            out.reset();
        } else {
            auto value = std::make_shared<Element>();
            if (!json.is_null()) Read(json, *value, style);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (json.is_null()) return;
        if (!json.is_array()) ThrowMismatch(json, "an array");
        out.reserve(json.size());
        std::size_t index = 0;
        for (const auto& item : json) {
            typename T::value_type value{};
            try {
                Read(item, value, style);
            } catch (JsonError& error) {
                error.PrependPath("[" + std::to_string(index) + "]");
                throw;
            }
            out.push_back(std::move(value));
            ++index;
        }
    } else if constexpr (Map<T>) {
        out.clear();
        if (json.is_null()) return;
        if (!json.is_object()) ThrowMismatch(json, "an object");
        for (const auto& [key, item] : json.items()) {
            typename T::mapped_type value{};
            ReadMember(item, value, style, key);
            out.emplace(KeyFromText<typename T::key_type>(key), std::move(value));
        }
    } else if constexpr (Record<T>) {
        if (json.is_null()) {
            out = T{};
            if (style == JsonStyle::General) Zero(out);
            return;
        }
        ReadRecord(json, out, style);
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: declare static constexpr auto Fields()");
    }
}

}  // namespace detail

template <class T>
JsonValue ToJson(const T& value, JsonStyle style) {
    return detail::Write(value, style);
}

template <class T>
void FromJson(const JsonValue& json, T& out, JsonStyle style) {
    detail::Read(json, out, style);
}

template <class T>
std::string Serialize(const T& value, bool useFieldStyle, bool indented) {
    const JsonStyle style = useFieldStyle ? JsonStyle::Field : JsonStyle::General;
    if constexpr (detail::None<T>) {
        if (!value) return useFieldStyle ? std::string() : std::string("null");
        return Dump(detail::Write(*value, style), indented, useFieldStyle ? 4 : 2);
    } else {
        return Dump(detail::Write(value, style), indented, useFieldStyle ? 4 : 2);
    }
}

template <class T>
T Deserialize(std::string_view text, bool useFieldStyle) {
    const JsonStyle style = useFieldStyle ? JsonStyle::Field : JsonStyle::General;
    const auto first = text.find_first_not_of(" \t\r\n");
    T out{};
    if (first == std::string_view::npos) return out;
    const JsonValue json = Parse(text);
    if constexpr (detail::IsSharedPtr<T>::value) {
        if (json.is_null()) return out;  // none, in either style
    }
    detail::Read(json, out, style);
    return out;
}

}  // namespace Json
}  // namespace Vexo::Engine

/*
 * Converts JSON values into the types of component members, with one TemplateValue specialisation
 * per type or family of types, chosen at compile time. A reader first checks the shape of the
 * value and calls the context's Fail, which throws, so the lines after a check can rely on it.
 * Vectors, optionals and enums hand the work to the reader of their inner type, which lets them
 * nest. Vectors of numbers, rotations and colours share ReadNumbers, while references ask the
 * context for the object behind a path.
 */
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"

// The readers of template values: how each member type is written in a view template's JSON.

namespace Vexo::Engine {

namespace detail {

// Whole numbers pass too, so 3 reads as 3.0f.
inline float ReadFloat(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
    if (!json.is_number()) context.Fail(field, "must be a number, not " + json.dump());
    return json.get<float>();
}

// [x, y] or [x, y, z] with `count` numbers (z may be left out of a 3-vector).
inline std::array<float, 4> ReadNumbers(const TemplateJson& json, const TemplateReadContext& context,
                                        std::string_view field, std::size_t least, std::size_t most,
                                        std::string_view expected) {
    // `most` must not exceed 4, the size of the array filled below.
    if (!json.is_array() || json.size() < least || json.size() > most)
        context.Fail(field, "must be " + std::string(expected) + ", not " + json.dump());
    // Zero-filled, so numbers that are left out read as 0: [3, 4] taken as a 3-vector gives 3, 4,
    // 0.
    std::array<float, 4> out{};
    for (std::size_t i = 0; i < json.size(); ++i) out[i] = ReadFloat(json[i], context, field);
    return out;
}

template <class T>
concept HasComponentName = requires {
    { T::Name } -> std::convertible_to<std::string_view>;
};

// Used in error texts only. A class without a static Name gets a general phrase, so a reference to
// it still compiles.
template <class T>
std::string ComponentName() {
    if constexpr (HasComponentName<T>) {
        return std::string(T::Name);
    } else {
        return "the requested component";
    }
}

}  // namespace detail

template <>
struct TemplateValue<bool> {
    // Strict: 0, 1 and "true" are refused.
    static bool Read(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
        if (!json.is_boolean()) context.Fail(field, "must be true or false, not " + json.dump());
        return json.get<bool>();
    }
};

// Covers the integer types of every width, signed or not; bool has its own reader above.
template <class T>
struct TemplateValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T Read(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
        // Goes by how the number is stored, so 2.0 is refused although its value is whole.
        if (!json.is_number_integer()) context.Fail(field, "must be a whole number, not " + json.dump());
        // Range-checked: a value the member cannot hold is the template's fault, not a wrap.
        if (json.is_number_unsigned()) {
            // The parser stores non-negative whole numbers as unsigned, so they are compared as
            // 64-bit unsigned values. For a std::uint8_t member, 300 exceeds 255 and fails before
            // the cast could turn it into 44.
            const auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                context.Fail(field, "is out of range: " + json.dump());
            return static_cast<T>(value);
        }
        const auto value = json.get<std::int64_t>();
        // Negative numbers arrive here, and so can positive ones when the document was built in
        // code rather than parsed. An unsigned member has a minimum of 0, so -1 fails. The upper
        // bound is compared as unsigned because the maximum of std::uint64_t does not fit in
        // std::int64_t; `value > 0` guards that cast.
        if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (value > 0 &&
             static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            context.Fail(field, "is out of range: " + json.dump());
        return static_cast<T>(value);
    }
};

template <class T>
struct TemplateValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T Read(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
        if (!json.is_number()) context.Fail(field, "must be a number, not " + json.dump());
        // Read as T itself, so a double member keeps the precision that ReadFloat would lose.
        return json.get<T>();
    }
};

template <>
struct TemplateValue<std::string> {
    static std::string Read(const TemplateJson& json, const TemplateReadContext& context,
                            std::string_view field) {
        if (!json.is_string()) context.Fail(field, "must be a text, not " + json.dump());
        return json.get<std::string>();
    }
};

// Enums are written as numbers, like everywhere else in the game's JSON.
template <class T>
struct TemplateValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    // The underlying type's reader makes the checks: an enum based on std::uint8_t refuses 256 and
    // -1.
    static T Read(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
        return static_cast<T>(TemplateValue<std::underlying_type_t<T>>::Read(json, context, field));
    }
};

template <>
struct TemplateValue<Vector2> {
    static Vector2 Read(const TemplateJson& json, const TemplateReadContext& context,
                        std::string_view field) {
        const auto v = detail::ReadNumbers(json, context, field, 2, 2, "[x, y]");
        return {v[0], v[1]};
    }
};

template <>
struct TemplateValue<Vector3> {
    static Vector3 Read(const TemplateJson& json, const TemplateReadContext& context,
                        std::string_view field) {
        const auto v = detail::ReadNumbers(json, context, field, 2, 3, "[x, y, z]");
        return {v[0], v[1], v[2]};
    }
};

// A rotation is written as its Euler angles in degrees, [x, y, z], or as the turn about z alone.
template <>
struct TemplateValue<Quaternion> {
    static Quaternion Read(const TemplateJson& json, const TemplateReadContext& context,
                           std::string_view field) {
        // A lone number never reaches ReadNumbers, which accepts arrays only. Unlike a Vector3,
        // the array form needs all three angles.
        if (json.is_number()) return Quaternion::FromEulerZ(json.get<float>());
        const auto v = detail::ReadNumbers(json, context, field, 3, 3, "[x, y, z] degrees or a number");
        return Quaternion::FromEuler({v[0], v[1], v[2]});
    }
};

// "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] with channels from 0 to 1.
template <>
struct TemplateValue<Color> {
    static Color Read(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
        if (json.is_string()) {
            const auto text = json.get<std::string>();
            // Checked in full before any digit is converted, since std::stoi throws its own
            // exception on text it cannot read, and that would name neither template nor field.
            const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                                text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (!shaped)
                context.Fail(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\", not " + json.dump());
            // Takes the two hex digits at `at`. "#ff8000" gives 255, 128 and 0, and with only 7
            // characters its alpha is 255, fully opaque.
            auto channel = [&](std::size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16); };
            return Color::FromBytes(channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 255);
        }
        const auto v =
            detail::ReadNumbers(json, context, field, 3, 4, "a colour \"#rrggbb\" or [r, g, b, a]");
        // ReadNumbers leaves a missing fourth number at 0, which would make the colour
        // transparent, so three channels take an alpha of 1 here.
        return {v[0], v[1], v[2], json.size() == 4 ? v[3] : 1.0f};
    }
};

// A reference to another object of the same template, by its path from the template's root:
// {"ref": "Window/Close"}. A component reference takes that object's component of the member's
// type; null means none.
template <class T>
struct TemplateValue<Ref<T>> {
    static Ref<T> Read(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
        if (json.is_null()) return {};
        // The order matters: indexing a const JSON object with a key it lacks is undefined, so
        // `contains` has to come before json["ref"].
        if (!json.is_object() || json.size() != 1 || !json.contains("ref") || !json["ref"].is_string())
            context.Fail(field, "must be a reference {\"ref\": \"path\"} or null, not " + json.dump());
        const auto path = json["ref"].get<std::string>();
        // Works for objects anywhere in the template, because the loader reads fields only after
        // the whole tree is built.
        SceneObject* object = context.FindObject(path);
        if (object == nullptr)
            context.Fail(field, "refers to \"" + path + "\", which the template does not hold");
        // An object reference takes the object itself; for other types the object must carry such
        // a component.
        if constexpr (std::is_same_v<T, SceneObject>) {
            return Ref<T>(object);
        } else {
            T* component = object->GetComponent<T>();
            if (component == nullptr)
                context.Fail(field, "refers to \"" + path + "\", which has no " + detail::ComponentName<T>());
            return Ref<T>(component);
        }
    }
};

template <class T>
struct TemplateValue<std::vector<T>> {
    static std::vector<T> Read(const TemplateJson& json, const TemplateReadContext& context,
                               std::string_view field) {
        if (!json.is_array()) context.Fail(field, "must be a list, not " + json.dump());
        std::vector<T> values;
        values.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Each element is read under its own name, so an error in the third entry of `buttons`
            // names buttons[2], and nested lists give names like rows[1][0]. The string outlives
            // the call that views it.
            const std::string item = std::string(field) + "[" + std::to_string(i) + "]";
            values.push_back(TemplateValue<T>::Read(json[i], context, item));
        }
        return values;
    }
};

// A value that a template may set to null.
template <class T>
struct TemplateValue<std::optional<T>> {
    static std::optional<T> Read(const TemplateJson& json, const TemplateReadContext& context,
                                 std::string_view field) {
        // Null is tested before the inner reader sees it, so an optional Ref set to null becomes
        // an empty optional, not an optional holding an empty Ref. Null is not the same as leaving
        // the field out: a required field must still appear.
        if (json.is_null()) return std::nullopt;
        return TemplateValue<T>::Read(json, context, field);
    }
};

}  // namespace Vexo::Engine

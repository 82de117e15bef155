#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

using TemplateJson = nlohmann::ordered_json;

// A view template that cannot be read, or does not fit the classes it names. The message
// always names the template, and the field or component at fault where there is one.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What reading a field may ask of the template being built: where an object path leads, and
// how to fail with a message that names the template and the field.
class TemplateReadContext {
public:
    virtual ~TemplateReadContext() = default;

    virtual const std::string& TemplateName() const = 0;
    // The object a path leads to in the template being built ("" or "." is the root,
    // "Window/Close" a descendant by names), or nullptr.
    virtual SceneObject* FindObject(std::string_view path) const = 0;

    // Where the field being read sits ("of ShopPopupView on \"Window\""), for messages.
    virtual std::string Where() const = 0;

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        throw TemplateError("Template \"" + TemplateName() + "\": field \"" + std::string(field) + "\" " +
                            Where() + " " + std::string(problem));
    }
};

// Turns one field's JSON value into a value of the member's type. Specialise it for a new
// member type: `static T Read(const TemplateJson&, const TemplateReadContext&, std::string_view field)`.
template <class T, class Enable = void>
struct TemplateValue;

namespace detail {

inline float ReadFloat(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
    if (!json.is_number()) context.Fail(field, "must be a number, not " + json.dump());
    return json.get<float>();
}

// [x, y] or [x, y, z] with `count` numbers (z may be left out of a 3-vector).
inline std::array<float, 4> ReadNumbers(const TemplateJson& json, const TemplateReadContext& context,
                                        std::string_view field, std::size_t least, std::size_t most,
                                        std::string_view expected) {
    if (!json.is_array() || json.size() < least || json.size() > most)
        context.Fail(field, "must be " + std::string(expected) + ", not " + json.dump());
    std::array<float, 4> out{};
    for (std::size_t i = 0; i < json.size(); ++i) out[i] = ReadFloat(json[i], context, field);
    return out;
}

template <class T>
concept HasComponentName = requires {
    { T::Name } -> std::convertible_to<std::string_view>;
};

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
    static bool Read(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
        if (!json.is_boolean()) context.Fail(field, "must be true or false, not " + json.dump());
        return json.get<bool>();
    }
};

template <class T>
struct TemplateValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T Read(const TemplateJson& json, const TemplateReadContext& context, std::string_view field) {
        if (!json.is_number_integer()) context.Fail(field, "must be a whole number, not " + json.dump());
        // Range-checked: a value the member cannot hold is the template's fault, not a wrap.
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                context.Fail(field, "is out of range: " + json.dump());
            return static_cast<T>(value);
        }
        const auto value = json.get<std::int64_t>();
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
            const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                                text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (!shaped)
                context.Fail(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\", not " + json.dump());
            auto channel = [&](std::size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16); };
            return Color::FromBytes(channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 255);
        }
        const auto v =
            detail::ReadNumbers(json, context, field, 3, 4, "a colour \"#rrggbb\" or [r, g, b, a]");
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
        if (!json.is_object() || json.size() != 1 || !json.contains("ref") || !json["ref"].is_string())
            context.Fail(field, "must be a reference {\"ref\": \"path\"} or null, not " + json.dump());
        const auto path = json["ref"].get<std::string>();
        SceneObject* object = context.FindObject(path);
        if (object == nullptr)
            context.Fail(field, "refers to \"" + path + "\", which the template does not hold");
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
        if (json.is_null()) return std::nullopt;
        return TemplateValue<T>::Read(json, context, field);
    }
};

// One declared field of a component class, type-erased: reads its JSON value into a
// component of the template being built. Required fields must appear in every template that
// carries the class; optional ones keep the member's default when absent.
struct TemplateFieldBinder {
    std::string name;
    bool required = true;
    std::function<void(Component&, const TemplateJson&, const TemplateReadContext&)> read;
};

namespace detail {

template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsRef<std::vector<Ref<T>>> : std::true_type {};

template <class M>
void RemapMember(M& member, const CloneMap& map) {
    if constexpr (requires { member.Remap(map); }) {
        member.Remap(map);
    } else {
        for (auto& item : member) item.Remap(map);
    }
}

}  // namespace detail

template <class C, class M>
struct TemplateFieldInfo {
    std::string_view name;
    M C::*member;
    bool required;

    TemplateFieldBinder Binder() const {
        TemplateFieldBinder binder;
        binder.name = std::string(name);
        binder.required = required;
        binder.read = [member = member, field = binder.name](Component& component, const TemplateJson& json,
                                                             const TemplateReadContext& context) {
            static_cast<C&>(component).*member = TemplateValue<M>::Read(json, context, field);
        };
        return binder;
    }

    // Declared references of a clone point into the cloned tree.
    void Remap(C& component, const CloneMap& map) const {
        if constexpr (detail::IsRef<M>::value) detail::RemapMember(component.*member, map);
    }
};

// A property written through a setter, `setter(component, value)`, for classes whose state is
// private (the engine's own components). Always optional.
template <class C, class V, class Setter>
struct TemplatePropertyInfo {
    std::string_view name;
    Setter setter;

    TemplateFieldBinder Binder() const {
        TemplateFieldBinder binder;
        binder.name = std::string(name);
        binder.required = false;
        binder.read = [setter = setter, field = binder.name](Component& component, const TemplateJson& json,
                                                             const TemplateReadContext& context) {
            setter(static_cast<C&>(component), TemplateValue<V>::Read(json, context, field));
        };
        return binder;
    }

    void Remap(C&, const CloneMap&) const {}
};

// How a component class declares, once, the fields that its templates set:
//
//   class ShopPopupView : public TemplateComponent<ShopPopupView, View> {
//   public:
//       static constexpr std::string_view Name = "ShopPopupView";
//       static auto TemplateFields() {
//           return std::make_tuple(Engine::TemplateField("closeButton", &ShopPopupView::closeButton),
//                                  Engine::TemplateField("title", &ShopPopupView::title));
//       }
//       Ref<Button> closeButton;
//       Ref<Text> title;
//   };
//
// A template that carries the class and lacks one of its `TemplateField`s fails to load,
// naming the template and the field; an `OptionalTemplateField` keeps its default. A derived
// class lists its base's fields with std::tuple_cat(Base::TemplateFields(), ...).
template <class C, class M>
constexpr TemplateFieldInfo<C, M> TemplateField(std::string_view name, M C::*member) {
    return {name, member, true};
}

template <class C, class M>
constexpr TemplateFieldInfo<C, M> OptionalTemplateField(std::string_view name, M C::*member) {
    return {name, member, false};
}

template <class C, class V, class Setter>
TemplatePropertyInfo<C, V, Setter> TemplateProperty(std::string_view name, Setter setter) {
    return {name, std::move(setter)};
}

template <class T>
concept HasTemplateFields = requires {
    T::TemplateFields();
};

template <class T>
std::vector<TemplateFieldBinder> TemplateFieldBinders() {
    std::vector<TemplateFieldBinder> binders;
    if constexpr (HasTemplateFields<T>) {
        std::apply([&](const auto&... field) { (binders.push_back(field.Binder()), ...); },
                   T::TemplateFields());
    }
    return binders;
}

// Points every declared reference of `component` at the copies of a clone.
template <class T>
void RemapTemplateFields(T& component, const CloneMap& map) {
    if constexpr (HasTemplateFields<T>) {
        std::apply([&](const auto&... field) { (field.Remap(component, map), ...); }, T::TemplateFields());
    }
}

// The base of a component class with declared template fields: it gives the class its type
// name and its copy, and keeps the declared references inside the tree when it is cloned
// (a spawn clones the loaded template).
template <class Derived, class Base = Component>
class TemplateComponent : public ComponentOf<Derived, Base> {
protected:
    TemplateComponent() = default;
    TemplateComponent(const TemplateComponent&) = default;

    void RemapReferences(const CloneMap& map) override {
        Base::RemapReferences(map);
        RemapTemplateFields(static_cast<Derived&>(*this), map);
    }
};

}  // namespace Vexo::Engine

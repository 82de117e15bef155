#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// How a component class declares the fields its view templates set. This is the part every
// view reads; the JSON value readers live in TemplateValues.h, which only the code that
// registers classes (ComponentTypes) and the readers of new member types include.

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
// The engine's own readers are in TemplateValues.h, which a registration of the class must see.
template <class T, class Enable = void>
struct TemplateValue;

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

// How a component class declares, once, the fields that its templates set: it lists its
// members, and each field takes its member's name.
//
//   class ShopPopupView : public TemplateComponent<ShopPopupView, View> {
//   public:
//       static constexpr std::string_view Name = "ShopPopupView";
//       static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(ShopPopupView, closeButton, title); }
//       Ref<Button> closeButton;
//       Ref<Text> title;
//   };
//
// A template that carries the class and lacks one of its required fields fails to load,
// naming the template and the field; a field of VEXO_OPTIONAL_TEMPLATE_FIELDS keeps its
// member's default when absent. Lists join with std::tuple_cat: a derived class starts with
// its base's, `std::tuple_cat(Base::TemplateFields(), VEXO_OPTIONAL_TEMPLATE_FIELDS(...))`.
// `TemplateField` and `OptionalTemplateField` name one field by hand; `TemplateProperty` sets
// one through a setter.
#define VEXO_TEMPLATE_FIELDS(Class, ...) \
    ::std::make_tuple(VEXO_DETAIL_FOR_EACH_MEMBER(VEXO_DETAIL_REQUIRED_FIELD, Class, __VA_ARGS__))
#define VEXO_OPTIONAL_TEMPLATE_FIELDS(Class, ...) \
    ::std::make_tuple(VEXO_DETAIL_FOR_EACH_MEMBER(VEXO_DETAIL_OPTIONAL_FIELD, Class, __VA_ARGS__))

#define VEXO_DETAIL_REQUIRED_FIELD(Class, member) ::Vexo::Engine::TemplateField(#member, &Class::member)
#define VEXO_DETAIL_OPTIONAL_FIELD(Class, member) \
    ::Vexo::Engine::OptionalTemplateField(#member, &Class::member)
// `field(Class, member)` for each member, comma-separated (up to 64 members: each rescan of
// VEXO_DETAIL_EXPAND takes one step).
#define VEXO_DETAIL_FOR_EACH_MEMBER(field, Class, ...) \
    __VA_OPT__(VEXO_DETAIL_EXPAND(VEXO_DETAIL_FOR_EACH_STEP(field, Class, __VA_ARGS__)))
#define VEXO_DETAIL_FOR_EACH_STEP(field, Class, member, ...) \
    field(Class, member)                                     \
        __VA_OPT__(, VEXO_DETAIL_FOR_EACH_AGAIN VEXO_DETAIL_PARENS(field, Class, __VA_ARGS__))
#define VEXO_DETAIL_FOR_EACH_AGAIN() VEXO_DETAIL_FOR_EACH_STEP
#define VEXO_DETAIL_PARENS ()
#define VEXO_DETAIL_EXPAND(...) \
    VEXO_DETAIL_EXPAND16(VEXO_DETAIL_EXPAND16(VEXO_DETAIL_EXPAND16(VEXO_DETAIL_EXPAND16(__VA_ARGS__))))
#define VEXO_DETAIL_EXPAND16(...) \
    VEXO_DETAIL_EXPAND4(VEXO_DETAIL_EXPAND4(VEXO_DETAIL_EXPAND4(VEXO_DETAIL_EXPAND4(__VA_ARGS__))))
#define VEXO_DETAIL_EXPAND4(...) \
    VEXO_DETAIL_EXPAND1(VEXO_DETAIL_EXPAND1(VEXO_DETAIL_EXPAND1(VEXO_DETAIL_EXPAND1(__VA_ARGS__))))
#define VEXO_DETAIL_EXPAND1(...) __VA_ARGS__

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

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateValues.h"

namespace Vexo::Engine {

// The readers of the fields a class declares, in their declared order.
template <class T>
std::vector<TemplateFieldBinder> TemplateFieldBinders() {
    std::vector<TemplateFieldBinder> binders;
    if constexpr (HasTemplateFields<T>) {
        std::apply([&](const auto&... field) { (binders.push_back(field.Binder()), ...); },
                   T::TemplateFields());
    }
    return binders;
}

// The component classes that view templates may name, by their type name. The engine's own
// components are known from the start; the game registers its classes (views, animations)
// before their templates load.
class ComponentTypes {
public:
    struct Type {
        std::string name;
        std::function<std::shared_ptr<Component>()> make;
        std::vector<TemplateFieldBinder> fields;
        // The object's transform is configured in place instead of a new component being added.
        bool isTransform = false;
    };

    // Registers T under T::Name with the fields of T::TemplateFields() (if it declares any).
    // Registering a name again replaces the earlier entry.
    template <class T>
    static void Register() {
        Register(Type{std::string(T::Name), [] { return std::shared_ptr<Component>(std::make_shared<T>()); },
                      TemplateFieldBinders<T>(), false});
    }
    // Registers T with properties declared outside the class (the engine's components);
    // `isTransform` for the transform kinds, which are configured in place.
    template <class T, class Fields>
    static void RegisterWith(const Fields& fields, bool isTransform = false) {
        Type type{std::string(T::Name),
                  [] { return std::shared_ptr<Component>(std::make_shared<T>()); },
                  {},
                  isTransform};
        std::apply([&](const auto&... field) { (type.fields.push_back(field.Binder()), ...); }, fields);
        Register(std::move(type));
    }
    static void Register(Type type);
    // Registers T unless its name is known already (a spawn of T makes sure of it).
    template <class T>
    static void EnsureRegistered() {
        if (Find(T::Name) == nullptr) Register<T>();
    }

    static const Type* Find(std::string_view name);
};

}  // namespace Vexo::Engine

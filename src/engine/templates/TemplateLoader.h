#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/TemplateFields.h"

namespace Vexo::Engine {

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

// Reads our JSON view templates into template objects (scene objects outside every scene,
// cloned by a spawn). A template is one object tree:
//
//   {
//     "name": "ShopPopupView",                 optional on the root: the template's key
//     "active": true,                          optional, true by default
//     "components": [                          in order; the transform is always there
//       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
//       {"type": "Canvas", "sortOrder": 10},
//       {"type": "ShopPopupView", "closeButton": {"ref": "Window/Close"}, "title": {"ref": "Window/Title"}}
//     ],
//     "children": [ {"name": "Window", "components": [...], "children": [...]} ]
//   }
//
// Objects carry a rect transform unless their first component is {"type": "Transform"}. A
// field that refers to another object of the template gives its path from the root ("" is the
// root); a component reference takes that object's component of the field's type. Every field
// a class declares as required must be present, unknown fields and component types are
// refused: the error names the template and the field.
class TemplateLoader {
public:
    // Throws TemplateError (malformed JSON included).
    static std::shared_ptr<SceneObject> Load(const std::string& name, std::string_view jsonText);
    static std::shared_ptr<SceneObject> FromJson(const std::string& name, const TemplateJson& document);
};

}  // namespace Vexo::Engine

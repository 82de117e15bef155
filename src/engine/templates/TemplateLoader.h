#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/TemplateFields.h"

namespace Vexo::Engine {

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

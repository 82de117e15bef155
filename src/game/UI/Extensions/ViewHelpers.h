#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Vexo {

// The small things every popup view does to its template's objects; a missing object is
// left alone.
class ViewHelpers {
public:
    static void SetShown(Engine::SceneObject* object, bool shown) {
        if (object != nullptr) object->SetActive(shown);
    }
    template <class T>
    static void SetShown(const Engine::Ref<T>& component, bool shown) {
        if (auto* c = component.Get()) c->Owner().SetActive(shown);
    }
    static void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
        if (auto* l = label.Get()) l->SetText(std::move(text));
    }
    // Every `placeholder` of `text` replaced by `value`.
    static std::string Fill(std::string text, std::string_view placeholder, std::string_view value) {
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
        return text;
    }
};

}  // namespace Vexo

#pragma once

#include <memory>
#include <tuple>

#include "engine/resources/Material.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"

namespace Vexo {

// An image that draws only outside the area an enclosing mask marks: a cut-out.
class CutoutMaskUI final : public Engine::TemplateComponent<CutoutMaskUI, Engine::Image> {
public:
    static constexpr std::string_view Name = "CutoutMaskUI";

    static auto TemplateFields() {
        using T = CutoutMaskUI;
        return std::make_tuple(
            Engine::TemplateProperty<T, Engine::Color>("color", [](T& c, Engine::Color v) { c.SetColor(v); }),
            Engine::TemplateProperty<T, bool>("raycastTarget", [](T& c, bool v) { c.SetRaycastTarget(v); }));
    }

    // A copy of the image's material, made on first use and kept, whose stencil test passes
    // only where the mask has not written its value.
    std::shared_ptr<Engine::Material> MaterialForRendering() override;

    CutoutMaskUI() = default;
    // A copy makes its own material on first use.
    CutoutMaskUI(const CutoutMaskUI& other) : TemplateComponent(other) {}

private:
    std::shared_ptr<Engine::Material> material;
};

}  // namespace Vexo

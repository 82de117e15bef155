#include "game/UI/Extensions/CutoutMaskUI.h"

namespace Vexo {

namespace {
constexpr float InsideMaskValue = 1.0f;
}  // namespace

std::shared_ptr<Engine::Material> CutoutMaskUI::MaterialForRendering() {
    if (material) return material;
    auto normal = Engine::Image::MaterialForRendering();
    material = normal ? normal->Copy() : Engine::Material::Create();
    material->SetFloat(Engine::Material::StencilComp, static_cast<float>(Engine::Material::NotEqual));
    material->SetFloat(Engine::Material::Stencil, InsideMaskValue);
    return material;
}

}  // namespace Vexo

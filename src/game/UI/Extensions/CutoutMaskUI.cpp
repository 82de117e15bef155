/*
 * Gives the image a material whose stencil test rejects pixels holding 1: where the mask wrote 1
 * nothing is drawn, where the stencil is 0 the image shows.
 */
#include "game/UI/Extensions/CutoutMaskUI.h"

namespace Vexo {

namespace {
constexpr float InsideMaskValue = 1.0f;
}  // namespace

std::shared_ptr<Engine::Material> CutoutMaskUI::MaterialForRendering() {
    if (material_) return material_;
    auto normal = Engine::Image::MaterialForRendering();
    material_ = normal ? normal->Copy() : Engine::Material::Create();
    material_->SetFloat(Engine::Material::StencilComp, static_cast<float>(Engine::Material::NotEqual));
    material_->SetFloat(Engine::Material::Stencil, InsideMaskValue);
    return material_;
}

}  // namespace Vexo

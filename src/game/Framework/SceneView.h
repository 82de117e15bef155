#pragma once

#include "engine/templates/TemplateFields.h"
#include "game/Framework/SubScene.h"
#include "game/Framework/View.h"

namespace Vexo {

// A view that brings an additive scene with it: the scene loads when the view is initialised
// and unloads when it is disposed, neither awaited.
class SceneView : public Engine::TemplateComponent<SceneView, View> {
public:
    static constexpr std::string_view Name = "SceneView";
    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(SceneView, subScene); }

    SubScene subScene;

    void Init() override;
    void Dispose() override;
};

}  // namespace Vexo

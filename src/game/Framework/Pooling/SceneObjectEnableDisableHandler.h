#pragma once

#include "game/Framework/Pooling/IEnableDisableHandler.h"

namespace Vexo {

// Shows and hides by the object's active flag, at once. The end of every handler chain.
class SceneObjectEnableDisableHandler final : public IEnableDisableHandler {
public:
    std::shared_ptr<IEnableDisableHandler> FallbackHandler() const override { return nullptr; }
    Task<void> Enable(Engine::SceneObject& obj) override;
    Task<void> Disable(Engine::SceneObject& obj) override;
};

}  // namespace Vexo

#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Sprite.h"

namespace Vexo {

// Images by key, one shared image per key.
class ISpriteProvider {
public:
    virtual ~ISpriteProvider() = default;

    virtual Task<std::shared_ptr<Engine::Sprite>> LoadAsync(std::string key, CancellationToken token) = 0;
    virtual void Unload(const std::shared_ptr<Engine::Sprite>& sprite) = 0;
    virtual void UnloadAll() = 0;
};

}  // namespace Vexo

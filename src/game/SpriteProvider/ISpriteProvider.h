#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Sprite.h"

namespace Vexo {

// Hands out loadable images by key. One image per key is shared by every requester; releasing
// it releases it for all of them (there is no reference count).
class ISpriteProvider {
public:
    virtual ~ISpriteProvider() = default;

    // The image of `key`, or none when no source has it.
    virtual Task<std::shared_ptr<Engine::Sprite>> LoadAsync(std::string key, CancellationToken token) = 0;
    virtual void Unload(std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual void UnloadAll() = 0;
};

}  // namespace Vexo

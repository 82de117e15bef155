#pragma once

#include <memory>
#include <utility>

#include "engine/resources/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace Vexo {

// A decoded texture and the image over it, owned together. Dispose lets go of both at once
// (the image first); a disposed handle holds neither.
class SpriteHandle {
public:
    SpriteHandle() = default;
    SpriteHandle(std::shared_ptr<Engine::Texture2D> texture, std::shared_ptr<Engine::Sprite> image)
        : tex(std::move(texture)), sprite(std::move(image)) {}
    explicit SpriteHandle(
        std::pair<std::shared_ptr<Engine::Texture2D>, std::shared_ptr<Engine::Sprite>> parts)
        : SpriteHandle(std::move(parts.first), std::move(parts.second)) {}

    void Dispose() {
        sprite.reset();
        tex.reset();
    }

    explicit operator std::pair<std::shared_ptr<Engine::Texture2D>, std::shared_ptr<Engine::Sprite>>() const {
        return {tex, sprite};
    }

    bool operator==(const SpriteHandle&) const = default;

    std::shared_ptr<Engine::Texture2D> tex;
    std::shared_ptr<Engine::Sprite> sprite;
};

}  // namespace Vexo

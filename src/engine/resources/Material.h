#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Vexo::Engine {
class Texture2D;
}  // namespace Vexo::Engine

namespace Vexo::Engine {

// A drawing material: a name and named float properties. The renderer honours:
// - "_StencilComp" and "_Stencil": a graphic under a mask draws where the mask's stencil value
//   compares to "_Stencil" by "_StencilComp" (3: equal, inside the mask; 6: not equal, outside
//   it; 8 or absent: always);
// - "_ColorBrightness": a factor on the graphic's colour (above 1 it brightens); on an image
//   whose material also has "_Color2Brightness", the first factor lights the left half of the
//   picture and the second the right half.
// - "_ColorTex" (a texture): a sprite renderer first draws the top rows of that texture over
//   its rect, as many as the sprite is high, then its own sprite over them: a strip that
//   continues the picture below it (the world map's borders).
// Other properties are kept for the code that reads them back.
class Material {
public:
    static constexpr std::string_view StencilComp = "_StencilComp";
    static constexpr std::string_view Stencil = "_Stencil";
    static constexpr std::string_view ColorBrightness = "_ColorBrightness";
    static constexpr std::string_view Color2Brightness = "_Color2Brightness";
    static constexpr std::string_view ColorTex = "_ColorTex";

    // The stencil comparisons the renderer knows.
    enum Compare : int { Never = 1, Less = 2, Equal = 3, NotEqual = 6, Always = 8 };

    explicit Material(std::string name = "Default") : name_(std::move(name)) {}
    static std::shared_ptr<Material> Create(std::string name = "Default") {
        return std::make_shared<Material>(std::move(name));
    }
    // A separate material with the same name and values.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return name_; }
    bool HasProperty(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    // 0 for a property that was never set.
    float GetFloat(std::string_view name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    float GetFloat(std::string_view name, float fallback) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? fallback : it->second;
    }
    void SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    // None for a texture property that was never set.
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const {
        auto it = textures_.find(name);
        return it == textures_.end() ? nullptr : it->second;
    }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
        textures_.insert_or_assign(std::string(name), std::move(texture));
    }

private:
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
};

}  // namespace Vexo::Engine

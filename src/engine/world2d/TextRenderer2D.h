#pragma once

#include <memory>
#include <string>

#include "engine/world2d/Renderable2D.h"

namespace Vexo::Engine {

class Texture2D;

// A line of text drawn in the scene (outside canvases), centred on its object: map labels.
// Its glyphs are rasterised once per change of text, size, style or colour at `fontSize`
// pixels and shown at `pixelsPerUnit` of them per scene unit.
class TextRenderer2D : public ComponentOf<TextRenderer2D, Renderable2D> {
public:
    static constexpr std::string_view Name = "TextRenderer2D";

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0.0f ? ppu : 100.0f; }

    void Populate(DrawList& out) override;

    TextRenderer2D() = default;
    // A copy rasterises its own glyphs when first drawn.
    TextRenderer2D(const TextRenderer2D& other);

private:
    void Rebuild();

    std::string text_;
    int fontSize_ = 48;
    bool bold_ = true;
    Color color_ = Color::White();
    float pixelsPerUnit_ = 100.0f;
    std::shared_ptr<Texture2D> texture_;
    bool dirty_ = true;
};

}  // namespace Vexo::Engine

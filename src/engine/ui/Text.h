#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Vexo::Engine {

class Texture2D;

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

enum FontStyle : std::uint8_t { FontStyleNormal = 0, FontStyleBold = 1, FontStyleItalic = 2 };

// Layout of one character after a rebuild, in the text's local space (y up).
struct TextCharInfo {
    char32_t character = 0;
    bool isVisible = false;  // blanks and line breaks are not
    int lineNumber = 0;
    float baseLine = 0.0f;
    float pointSize = 0.0f;
    Vector2 bottomLeft, topLeft, topRight, bottomRight;
    Color color = Color::White();
    std::uint8_t style = FontStyleNormal;
    int materialReferenceIndex = 0;
    int vertexIndex = 0;  // first of its four vertices in the mesh of its material
};

// The vertices of the characters drawn with one material: four per visible character, in the
// order bottom-left, top-left, top-right, bottom-right.
struct TextMaterialMesh {
    std::vector<Vector3> vertices;
};

struct TextInfo {
    std::vector<TextCharInfo> characterInfo;
    std::vector<TextMaterialMesh> meshInfo;
    int characterCount = 0;
    int lineCount = 0;
};

// Rich text drawn with DejaVu Sans. Tags when rich text is on: <color=#rrggbb> (or #rrggbbaa),
// <size=N%> (or N in points), <b>, <i>, each closed by </color>, </size>, </b>, </i>; an unknown
// or malformed tag is shown as written. Words wrap at the rect's width when wrapping is on;
// "\n" always breaks. The rendered pixels are kept and drawn again until the content, the style,
// the rect's size, the colour (its alpha aside) or the canvas scale changes; alpha, tint, place,
// turn and scale only change how the kept pixels are drawn.
class Text : public ComponentOf<Text, Graphic> {
public:
    static constexpr std::string_view Name = "Text";

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    std::uint8_t Style() const { return style_; }
    void SetStyle(std::uint8_t style);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    bool WordWrapping() const { return wordWrapping_; }
    void SetWordWrapping(bool wrap);
    bool RichText() const { return richText_; }
    void SetRichText(bool rich);
    // Extra space between lines, in points.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    // Rebuilds the layout (and the character mesh) now, whatever has changed.
    void ForceMeshUpdate();
    // The layout of the last rebuild, made now when out of date.
    const TextInfo& GetTextInfo();
    // Characters' mesh, editable; UpdateVertexData draws the edited positions from then on,
    // until the next rebuild puts the characters back in place.
    TextInfo& MutableTextInfo() { return info_; }
    void UpdateVertexData();
    // The bounds of the visible characters in local space (empty rect when none).
    Rect TextBounds();
    // Size the text needs: its unwrapped width and its height at the current width.
    float PreferredWidth();
    float PreferredHeight();

    void Populate(DrawList& out, float groupAlpha) override;
    float PreferredSize(int axis) const override;

    // How many times the pixels were rendered (a cache check for tests and benches).
    std::uint64_t RenderCount() const { return renderCount_; }

    Text() = default;
    Text(const Text& other);

protected:
    void Layout() override;

private:
    void MarkDirty() { dirty_ = true; }
    // Lays out and renders when something changed since the last time (or the scale did).
    void Rebuild(bool force);
    float CurrentScale() const;

    std::string text_;
    float fontSize_ = 36.0f;
    std::uint8_t style_ = FontStyleNormal;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool wordWrapping_ = true;
    bool richText_ = true;
    float lineSpacing_ = 0.0f;

    bool dirty_ = true;
    bool verticesEdited_ = false;
    float builtScale_ = 0.0f;
    Vector2 builtSize_{};
    Color builtColor_ = Color::Clear();
    TextInfo info_;
    Rect bounds_{};
    float unwrappedWidth_ = 0.0f;
    float wrappedHeight_ = 0.0f;
    // Rendered pixels; not shared with copies.
    std::shared_ptr<Texture2D> texture_;
    Vector2 textureOrigin_{};         // the texture's top-left corner in local space
    float textureScale_ = 1.0f;       // pixels per local unit
    std::vector<Rect> glyphSources_;  // per visible character, its pixels in the texture
    std::uint64_t renderCount_ = 0;
};

}  // namespace Vexo::Engine

#pragma once

#include <tuple>

#include "engine/async/Task.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Text.h"
#include "game/UI/Animation/Base/Uncopied.h"

namespace Vexo {

// Bends the characters of a text along a curve: each character is raised by the curve at
// its place across the text's width and turned to follow the curve's slope.
class TextBender final : public Engine::TemplateComponent<TextBender> {
public:
    static constexpr std::string_view Name = "TextBender";

    // Two humps across the width, flat at every key.
    Curve vertexCurve{{0.0f, 0.0f, 0.0f, 0.0f},
                      {0.25f, 2.0f, 0.0f, 0.0f},
                      {0.5f, 0.0f, 0.0f, 0.0f},
                      {0.75f, 2.0f, 0.0f, 0.0f},
                      {1.0f, 0.0f, 0.0f, 0.0f}};
    float curveScale = 10.0f;
    // The text on this object when left empty.
    Engine::Ref<Engine::Text> mTextComponent;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(TextBender, curveScale, mTextComponent);
    }

    // Bends the text now. A later change of the text undoes the bend until the next call.
    void Validate();
    // Bends the text at the next frame (after a change of the text has been laid out); a
    // cancelled token ends the wait as cancelled, without bending.
    Task<void> AsyncValidate(CancellationToken token);

    TextBender() = default;
    TextBender(const TextBender&) = default;

protected:
    void Awake() override { Validate(); }

private:
    static Task<void> ValidateNextFrame(Engine::Ref<TextBender> self, CancellationToken token);
};

}  // namespace Vexo

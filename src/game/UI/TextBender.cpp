/*
 * Reshapes a laid-out text by editing its mesh vertices in place. Validate rebuilds the flat mesh,
 * then samples the curve at the middle of each visible character, turns the character to the slope
 * there, raises it, and finally pushes the vertices back to the text. AsyncValidate does the same
 * one frame later.
 */
#include "game/UI/TextBender.h"

#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"

namespace Vexo {

namespace {
// Distance between the two curve samples that give the slope, as a share of the text's width.
constexpr float SlopeStep = 0.0001f;
constexpr float MinTangent = 0.00001f;
constexpr float RadToDeg = 57.29578f;
constexpr float DegToRad = 0.017453292f;
}  // namespace

void TextBender::Validate() {
    if (!mTextComponent) mTextComponent = Engine::Ref<Engine::Text>(GetComponent<Engine::Text>());
    Engine::Text* text = mTextComponent.Get();
    if (text == nullptr) return;

    // Starts from a fresh flat mesh; without it a second call would bend vertices that are already
    // bent.
    text->ForceMeshUpdate();
    Engine::TextInfo& info = text->MutableTextInfo();
    if (info.characterCount == 0 || info.characterInfo.empty()) return;

    const Engine::Rect bounds = text->TextBounds();
    const float minX = bounds.x;
    const float width = bounds.width;
    // A text without width has no place along the curve to take.
    if (!(width > 0.0f)) return;

    for (const auto& character : info.characterInfo) {
        if (!character.isVisible) continue;
        if (character.materialReferenceIndex < 0 ||
            static_cast<std::size_t>(character.materialReferenceIndex) >= info.meshInfo.size()) {
            continue;
        }
        auto& vertices = info.meshInfo[static_cast<std::size_t>(character.materialReferenceIndex)].vertices;
        const auto first = static_cast<std::size_t>(character.vertexIndex);
        if (character.vertexIndex < 0 || first + 4 > vertices.size()) continue;

        // Vertices 0 and 2 are opposite corners of the character's quad, so x of 10 and 30 give a
        // middle of 20.
        const float mid = (vertices[first].x + vertices[first + 2].x) / 2.0f;
        const Engine::Vector3 offset{mid, character.baseLine, 0.0f};

        const float x0 = (mid - minX) / width;
        const float x1 = x0 + SlopeStep;
        const float y0 = vertexCurve.Evaluate(x0) * curveScale;
        const float y1 = vertexCurve.Evaluate(x1) * curveScale;

        Engine::Vector3 tangent{x1 * width + minX - mid, y1 - y0, 0.0f};
        const float length = tangent.Length();
        tangent = length > MinTangent ? tangent * (1.0f / length) : Engine::Vector3::Zero();
        float angle = std::acos(std::clamp(tangent.x, -1.0f, 1.0f)) * RadToDeg;
        // The arc cosine covers 0 to 180 degrees only, so the sign of y picks the side: a 30
        // degree descent becomes 330, and a flat stretch 360, which turns nothing.
        if (!(tangent.y > 0.0f)) angle = 360.0f - angle;

        const float radians = angle * DegToRad;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        for (std::size_t v = first; v < first + 4; ++v) {
            const Engine::Vector3 local = vertices[v] - offset;
            const Engine::Vector3 turned{local.x * cs - local.y * sn, local.x * sn + local.y * cs, local.z};
            // The character turns about the middle of its baseline, and is lifted only after the
            // turn so that the lift stays vertical.
            vertices[v] = turned + Engine::Vector3{0.0f, y0, 0.0f} + offset;
        }
    }

    try {
        text->UpdateVertexData();
    } catch (...) {
        // The mesh may be gone with its text; the bend is lost, nothing else.
    }
}

Task<void> TextBender::AsyncValidate(CancellationToken token) {
    return ValidateNextFrame(Engine::Ref<TextBender>(this), std::move(token));
}

Task<void> TextBender::ValidateNextFrame(Engine::Ref<TextBender> self, CancellationToken token) {
    co_await Async::NextFrame(token);
    // The handle is looked up after the wait, since the object may be destroyed during that frame.
    if (auto* bender = self.Get()) bender->Validate();
}

}  // namespace Vexo

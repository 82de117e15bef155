#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Vexo::Engine {

// Scales a root canvas to the screen. With ScaleWithScreenSize the layout is authored for
// `referenceResolution`. MatchWidthOrHeight scales it by a blend (in log space) of the width
// and height ratios: match 0 follows the width, 1 the height. Expand takes the smaller ratio,
// so the canvas is never narrower nor shorter than the reference and a layout authored for it
// stays whole on any screen shape: a taller phone or a squarer tablet gains room, loses none.
class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    static constexpr std::string_view Name = "CanvasScaler";
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode Mode() const { return mode_; }
    void SetMode(ScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode MatchMode() const { return matchMode_; }
    void SetMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    float ConstantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float scale) { constantScale_ = scale; }

    float ScaleFor(int screenWidth, int screenHeight) const;

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.5f;
    float constantScale_ = 1.0f;
};

}  // namespace Vexo::Engine

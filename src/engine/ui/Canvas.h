#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Vexo::Engine {

// The root of a drawn UI tree. A root canvas covers the screen: its rect is the screen divided
// by the scale factor, and its scale is that factor, so that positions under it are screen
// pixels. Switching the component off hides everything under it. Root canvases draw over the
// scene in ascending sorting order, then in load order.
class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr std::string_view Name = "Canvas";

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The nearest enclosing canvas is the root one when none encloses it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The scale of the root canvas (its scaler's), 1 without a scaler.
    float ScaleFactor() const;

    Canvas() = default;
    Canvas(const Canvas&) = default;

protected:
    void Layout() override;
    std::uint32_t EngineKinds() const override { return KindCanvas; }

private:
    int sortingOrder_ = 0;
};

// Scales a root canvas to the screen. With ScaleWithScreenSize the layout is authored for
// `referenceResolution` and scaled by a blend (in log space) of the width and height ratios:
// match 0 follows the width, 1 the height.
class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    static constexpr std::string_view Name = "CanvasScaler";
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode() const { return mode_; }
    void SetMode(ScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    float ConstantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float scale) { constantScale_ = scale; }

    float ScaleFor(int screenWidth, int screenHeight) const;

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.5f;
    float constantScale_ = 1.0f;
};

// Fades and locks a subtree: alphas multiply down the tree; any group on the way that is not
// interactable (or does not block raycasts) makes the subtree so, unless a group below says
// to ignore its parents.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    static constexpr std::string_view Name = "CanvasGroup";

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the groups above and on `object` allow (switched-off groups do not count).
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);

    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

protected:
    std::uint32_t EngineKinds() const override { return KindCanvasGroup; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Vexo::Engine

#pragma once

#include <string>
#include <tuple>

#include "engine/async/Task.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// The loading bar under the logo, and the start-up's progress sink. A report only sets the
// bar's target; once subscribed, the bar moves toward it each frame at `maxSpeed` bar units a
// second, or `maxCatchUpSpeed` after SpeedUp, lands on it exactly, and moves down as well as
// up. The label shows the bar as a whole percentage.
class LoadingView final : public Engine::TemplateComponent<LoadingView, View> {
public:
    static constexpr std::string_view Name = "LoadingView";
    // Switches the line that each report writes; nothing sets it.
    static inline bool IsDebugging = false;

    // The bar's fill, stretched from the left edge of its track to the bar value.
    Engine::Ref<Engine::RectTransform> slider;
    Engine::Ref<Engine::Text> text;
    float maxSpeed = 0.6f;
    float maxCatchUpSpeed = 3.0f;
    // Where a failed start-up is told, with the button that starts loading again; both hidden
    // until then.
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Button> retryButton;

    static auto TemplateFields() {
        return std::tuple_cat(VEXO_TEMPLATE_FIELDS(LoadingView, slider, text, maxSpeed, maxCatchUpSpeed),
                              VEXO_OPTIONAL_TEMPLATE_FIELDS(LoadingView, message, retryButton));
    }

    LoadingView() = default;
    LoadingView(const LoadingView& other);
    ~LoadingView() override;

    // Starts at `maxSpeed`.
    void Init() override;
    void Report(float value);
    void SpeedUp() { speed_ = maxCatchUpSpeed; }
    bool IsFilled() const;
    // The bar follows its target once a frame from now until the view is disposed.
    void SubscribeView();
    void UpdateView(float deltaTime);

    float Value() const { return barValue_; }
    float LoadingValue() const { return loadingValue_; }
    float Speed() const { return speed_; }

    // Tells the player, in their words, that loading stopped and offers to start again; the
    // technical reason is the log's, not the player's. Ends at the retry button's click.
    Task<void> ShowFailureAsync(CancellationToken token);

private:
    void SetBar(float value);
    void Unsubscribe();

    float loadingValue_ = 0.0f;
    float speed_ = 0.0f;
    float barValue_ = 0.0f;
    Engine::FrameLoop::HookId hook_ = 0;
};

}  // namespace Vexo

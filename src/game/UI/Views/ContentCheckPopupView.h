#pragma once

#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IContentCheckPopupView.h"

namespace Vexo {

// The content check's popup. The bar is a fill stretched from the left edge of its track to
// its value; while it runs it moves toward LoadingProgress at a fixed speed, up or down, and
// its label shows the value in whole percent.
class ContentCheckPopupView final : public Engine::TemplateComponent<ContentCheckPopupView, View>,
                                    public IContentCheckPopupView {
public:
    static constexpr std::string_view Name = IContentCheckPopupView::Name;

    Engine::Ref<Engine::SceneObject> askPanel;
    Engine::Ref<Engine::Text> askText;
    Engine::Ref<Engine::SceneObject> loadingPanel;
    Engine::Ref<Engine::SceneObject> failurePanel;
    Engine::Ref<Engine::Button> askWaitButton;
    Engine::Ref<Engine::Text> askWaitButtonText;
    Engine::Ref<Engine::Button> askIgnoreButton;
    Engine::Ref<Engine::RectTransform> loadingSlider;
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Button> failureRetryButton;
    Engine::Ref<Engine::Button> failureIgnoreButton;
    Engine::Ref<Engine::Text> failureCodeText;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(ContentCheckPopupView, askPanel, askText, loadingPanel, failurePanel,
                                    askWaitButton, askWaitButtonText, askIgnoreButton, loadingSlider,
                                    loadingText, failureRetryButton, failureIgnoreButton, failureCodeText);
    }

    ContentCheckPopupView() = default;
    ContentCheckPopupView(const ContentCheckPopupView&) = default;

    enum class Panel { Ask, Loading, Failure };
    void ShowPanel(Panel panel);

    void ShowAsk(ContentCheckCase checkCase) override;
    void ShowLoading() override { ShowPanel(Panel::Loading); }
    void ShowFailure() override { ShowPanel(Panel::Failure); }
    void SetFailureCode(UpdateContentResult result) override;

    void StartLoadingBar() override;
    float LoadingProgress() const override { return loadingProgress_; }
    void SetLoadingProgress(float value) override;
    float LoadingBarValue() const override { return barValue_; }
    bool IsLoadingBarFilled() const override;

    Task<bool> UserResponseAsync(CancellationToken token) override;
    // The first click on a yes button / on an ignore button.
    Task<void> YesAsync(CancellationToken token);
    Task<void> NoAsync(CancellationToken token);

protected:
    void Update() override;

private:
    void SetBar(float value);

    float loadingProgress_ = 0.0f;
    float barValue_ = 0.0f;
    bool barRunning_ = false;
};

}  // namespace Vexo

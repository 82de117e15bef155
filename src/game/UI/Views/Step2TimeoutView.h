/*
 * Declares the view behind IStep2TimeoutView: two alternative texts, a labelled video button and
 * two more buttons, each with its own awaitable click. Callers set the text and the initial state
 * first, then await the buttons they want to offer.
 */
#pragma once

#include <tuple>

#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IStep2TimeoutView.h"

namespace Vexo {

// The extra-time offer after a lost step-2 game: the host's bubble offering seconds for a
// video, or thanking the player, with the watch, cancel and continue buttons.
class Step2TimeoutView final : public Engine::TemplateComponent<Step2TimeoutView, View>,
                               public IStep2TimeoutView {
public:
    static constexpr std::string_view Name = IStep2TimeoutView::Name;

    // SetTextState shows exactly one of these two objects at a time.
    Engine::Ref<Engine::SceneObject> watchVideoText;
    Engine::Ref<Engine::SceneObject> continueText;
    Engine::Ref<Engine::Text> watchVideoButtonText;
    Engine::Ref<Engine::Button> watchVideo;
    Engine::Ref<Engine::Button> cancel;
    Engine::Ref<Engine::Button> continueButton;

    // All six references are listed here; a new one has to be added as well to be part of the
    // returned field list.
    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(Step2TimeoutView, watchVideoText, continueText, watchVideoButtonText,
                                    watchVideo, cancel, continueButton);
    }

    // The parameter has the same name as the watchVideo button field; the definition calls it
    // watch, which keeps the two apart.
    void SetTextState(bool watchVideo) override;
    void UpdateView() override;
    Task<void> OnWatchVideoAsync(CancellationToken token) override;
    Task<void> OnCancelAsync(CancellationToken token) override;
    Task<void> OnContinueAsync(CancellationToken token) override;

    Step2TimeoutView() = default;
    Step2TimeoutView(const Step2TimeoutView&) = default;

private:
    // Static, so it works only on the button it is given and touches no state of the view.
    static Task<void> ShowAndWait(Engine::Ref<Engine::Button> button, CancellationToken token);
};

}  // namespace Vexo

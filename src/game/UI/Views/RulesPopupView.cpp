/*
 * Runs the rules popup: Init prepares the slides and registers the popup as a blocker of the map
 * camera, and Dispose undoes both. In between, ShowWithMode opens the slides, while BackAsync and
 * WaitForLastSlide give the caller two separate tasks to wait on.
 */
#include "game/UI/Views/RulesPopupView.h"

#include <exception>
#include <memory>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneManager.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

namespace {

MapCameraControl* FindCameraControl() {
    for (Engine::Scene* scene : Engine::SceneManager::Main().LoadedScenes())
        for (const auto& root : scene->Roots())
            if (auto* control = root->GetComponentInChildren<MapCameraControl>(true)) return control;
    return nullptr;
}

}  // namespace

void RulesPopupView::Init() {
    View::Init();
    if (auto* content = slides.Get()) content->Init();
    if (!mapCameraControl) mapCameraControl = Engine::Ref<MapCameraControl>(FindCameraControl());
    if (auto* camera = mapCameraControl.Get()) camera->AddBlocker(this);
}

// The slides and the camera are let go first: the base's disposal may take the object down.
void RulesPopupView::Dispose() {
    if (auto* content = slides.Get()) content->Dispose();
    if (auto* camera = mapCameraControl.Get()) camera->RemoveBlocker(this);
    View::Dispose();
}

void RulesPopupView::ShowWithMode(SlidesShowMode mode) {
    if (auto* content = slides.Get()) content->Show(mode);
}

Task<void> RulesPopupView::BackAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(backButton, std::move(token));
}

Task<void> RulesPopupView::WaitForLastSlide(CancellationToken token) {
    // Shared by the handler and the wait, so it stays alive as long as either lambda does, even if
    // the popup goes first.
    auto reached = std::make_shared<bool>(false);
    Engine::Ref<Slides> content = slides;
    Engine::Event<>::Subscription subscription = 0;
    if (auto* shown = content.Get())
        subscription = shown->OnLastSlideClick.Subscribe([reached] { *reached = true; });
    std::exception_ptr failure;
    try {
        auto wait = Async::WaitUntil([reached] { return *reached; }, token);
        co_await wait;
    } catch (...) {
        // An exception from the wait is kept until the handler has been removed and is then thrown
        // on, so both endings unsubscribe.
        failure = std::current_exception();
    }
    if (auto* shown = content.Get()) shown->OnLastSlideClick.Unsubscribe(subscription);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo

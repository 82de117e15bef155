/*
 * Spawns the view that measures the safe area and hands its result to the components that ask.
 * InitAsync must have finished before a component is enabled for it to be fitted; until then, and
 * after Dispose, the setters change nothing and the margins are 0.
 */
#include "game/UI/SafeArea/SafeAreaModule.h"

#include <fmt/format.h>

#include <exception>

#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/Debug.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/ISharedDataProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/UI/SafeArea/SafeAreaKeyboard.h"
#include "game/UI/SafeArea/SafeAreaShift.h"

namespace Vexo {

// Turns a missing service into null, so that the components can be enabled without one.
std::shared_ptr<SafeAreaModule> SafeAreaModule::Shared() {
    try {
        return SharedData::Get<SafeAreaModule>();
    } catch (const ServiceNotFound&) {
        return nullptr;
    }
}

Task<void> SafeAreaModule::InitAsync() {
    if (isInited_) co_return;
    // Set before the spawn and kept after a failure, so a later call does not spawn again until
    // Dispose clears it.
    isInited_ = true;
    try {
        auto spawn = Spawner::SpawnAsync<SafeAreaModuleView>();
        view_ = co_await spawn;
    } catch (const std::exception& e) {
        // Without the view every screen keeps the whole window, as on a screen without insets.
        Debug::LogError(fmt::format("[SafeAreaModule] The safe area cannot be measured: {}", e.what()));
        co_return;
    }
    if (auto* view = view_.Get()) {
        view->SetArea(Engine::Screen::SafeArea());
        view->UseCutouts(cutoutTop, cutoutBottom);
    }
}

void SafeAreaModule::Dispose() {
    if (auto* view = view_.Get()) view->Dispose();
    view_ = {};
    isInited_ = false;
}

bool SafeAreaModule::IsSpecialSafeArea() const {
    const auto* view = view_.Get();
    return view != nullptr && view->IsSpecial();
}

// A fraction, not pixels: a top anchor of 0.95 gives a margin of 0.05.
float SafeAreaModule::MarginTop() const {
    const auto* view = view_.Get();
    return view != nullptr ? 1.0f - view->AnchorMax().y : 0.0f;
}

float SafeAreaModule::MarginBottom() const {
    const auto* view = view_.Get();
    return view != nullptr ? view->AnchorMin().y : 0.0f;
}

void SafeAreaModule::SetAnchors(Engine::RectTransform* content) const {
    const auto* view = view_.Get();
    if (content == nullptr || view == nullptr) return;
    content->SetAnchors(view->AnchorMin(), view->AnchorMax());
}

void SafeAreaModule::SetShift(SafeAreaShift* shift) const {
    const auto* view = view_.Get();
    // On an area that is not special the element keeps its authored place and scale.
    if (shift == nullptr || view == nullptr || !view->IsSpecial()) return;
    shift->Apply(shift->addAnchorPos, shift->setScale);
}

void SafeAreaModule::SetKeyboardHeight(SafeAreaKeyboard* keyboard) const {
    const auto* view = view_.Get();
    if (keyboard == nullptr || view == nullptr) return;
    float canvasHeight = static_cast<float>(Engine::Screen::Height());
    if (auto* canvas = keyboard->GetComponentInParent<Engine::Canvas>(true)) {
        const float scale = canvas->ScaleFactor();
        // Turns pixels into canvas units: 2400 at a scale of 3 is 800. Without a canvas or a
        // positive scale the pixel height is used as it is.
        if (scale > 0.0f) canvasHeight /= scale;
    }
    // With a bottom anchor of 0.05 and a height of 800 the bar takes 40 units; a margin of 10
    // leaves 30 to grow. A margin of 50 would give -10, which becomes 0, so the panel never
    // shrinks below its authored height.
    const float extra = view->AnchorMin().y * canvasHeight - keyboard->heightMargin;
    keyboard->Grow(extra > 0.0f ? extra : 0.0f);
}

}  // namespace Vexo

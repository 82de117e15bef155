#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "game/Framework/Disposables/IDisposable.h"
#include "game/UI/SafeArea/SafeAreaModuleView.h"

namespace Vexo {

class SafeAreaKeyboard;
class SafeAreaShift;

// The screen's safe area, read once per run by the loading screen and applied by the template
// components that carry it (content roots, keyboards, shifted elements). One for the whole
// run (SharedData).
class SafeAreaModule final : public IDisposable {
public:
    // The bands over the cut-outs are not used: screens draw under them.
    static constexpr bool cutoutTop = false;
    static constexpr bool cutoutBottom = false;

    // The shared module, or none while the game's shared data is not up (a test of a lone
    // template): the components then leave their templates as authored.
    static std::shared_ptr<SafeAreaModule> Shared();

    // Once: spawns the view and measures the screen.
    Task<void> InitAsync();
    void Dispose() override;

    bool IsSpecialSafeArea() const;
    // The share of the height hidden at the top (the map's camera keeps it clear), and at the
    // bottom; 0 without a view.
    float MarginTop() const;
    float MarginBottom() const;

    void SetAnchors(Engine::RectTransform* content) const;
    void SetShift(SafeAreaShift* shift) const;
    void SetKeyboardHeight(SafeAreaKeyboard* keyboard) const;

    const Engine::Ref<SafeAreaModuleView>& View() const { return view_; }

private:
    bool isInited_ = false;
    Engine::Ref<SafeAreaModuleView> view_;
};

}  // namespace Vexo

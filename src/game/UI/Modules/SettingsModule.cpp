#include "game/UI/Modules/SettingsModule.h"

#include "game/Framework/Shortcuts/SharedData.h"

namespace Vexo {

Task<void> SettingsModule::InitAsync() {
    if (!init_) init_ = Task<void>::CompletedTask();
    return *init_;
}

DisposableAction SettingsModule::HideScoped() {
    return DisposableAction::Scope([] { SharedData::Get<SettingsModule>()->SetVisible(false); },
                                   [] { SharedData::Get<SettingsModule>()->SetVisible(true); });
}

void SettingsModule::CancelScreen() {
    CancellationSource ended = screen_;
    screen_ = CancellationSource();
    ended.Cancel();
    ended.Release();
}

}  // namespace Vexo

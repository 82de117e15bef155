#include "game/UI/Modules/SettingsModule.h"

namespace Vexo {

Task<void> SettingsModule::InitAsync() {
    if (!init_) init_ = Task<void>::CompletedTask();
    return *init_;
}

}  // namespace Vexo

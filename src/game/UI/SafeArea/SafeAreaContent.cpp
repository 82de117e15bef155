/*
 * Takes the root's anchors from the shared SafeAreaModule, and leaves them alone without one.
 */
#include "game/UI/SafeArea/SafeAreaContent.h"

#include "game/UI/SafeArea/SafeAreaModule.h"

namespace Vexo {

void SafeAreaContent::OnEnable() {
    if (const auto module = SafeAreaModule::Shared()) module->SetAnchors(GetRectTransform());
}

}  // namespace Vexo

/*
 * Hands a fixed list of view classes to the engine's component registry, one call per class.
 */
#include "game/UI/Views/NavigationViewTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/UI/Views/AdsPreShowView.h"
#include "game/UI/Views/AdsStatusesView.h"
#include "game/UI/Views/CheatModuleView.h"
#include "game/UI/Views/CheatSyncDataBannerView.h"
#include "game/UI/Views/CrossPromoView.h"
#include "game/UI/Views/PreferencesView.h"
#include "game/UI/Views/QuestionTester.h"
#include "game/UI/Views/QuitConfirmationPopup.h"
#include "game/UI/Views/RateAppView.h"
#include "game/UI/Views/RulesPopupView.h"
#include "game/UI/Views/Slides.h"

namespace Vexo {

void RegisterNavigationViewTypes() {
    // The class is a template argument, so a new view needs both its include above and its own
    // line here. The list is unconditional: the cheat views are registered like the others. No
    // state is kept here, so the effect of a second call rests with Register.
    Engine::ComponentTypes::Register<Slides>();
    Engine::ComponentTypes::Register<RulesPopupView>();
    Engine::ComponentTypes::Register<QuitConfirmationPopup>();
    Engine::ComponentTypes::Register<RateAppView>();
    Engine::ComponentTypes::Register<CrossPromoView>();
    Engine::ComponentTypes::Register<PreferencesView>();
    Engine::ComponentTypes::Register<CheatModuleView>();
    Engine::ComponentTypes::Register<QuestionTester>();
    Engine::ComponentTypes::Register<AdsPreShowView>();
    Engine::ComponentTypes::Register<AdsStatusesView>();
    Engine::ComponentTypes::Register<CheatSyncDataBannerView>();
}

}  // namespace Vexo

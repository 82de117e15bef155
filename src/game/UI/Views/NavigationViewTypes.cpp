#include "game/UI/Views/NavigationViewTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/UI/Views/CrossPromoView.h"
#include "game/UI/Views/QuitConfirmationPopup.h"
#include "game/UI/Views/RateAppView.h"
#include "game/UI/Views/RulesPopupView.h"
#include "game/UI/Views/Slides.h"

namespace Vexo {

void RegisterNavigationViewTypes() {
    Engine::ComponentTypes::Register<Slides>();
    Engine::ComponentTypes::Register<RulesPopupView>();
    Engine::ComponentTypes::Register<QuitConfirmationPopup>();
    Engine::ComponentTypes::Register<RateAppView>();
    Engine::ComponentTypes::Register<CrossPromoView>();
}

}  // namespace Vexo

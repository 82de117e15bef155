#include "game/UI/Views/ViewTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/UI/Views/ContentCheckPopupView.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/NoMoreQuestionsPopupView.h"
#include "game/UI/Views/NotEnoughQuestionsPopupView.h"
#include "game/UI/Views/PromoPackView.h"
#include "game/UI/Views/PromoStep1View.h"
#include "game/UI/Views/PromosNotLoadedPopupView.h"
#include "game/UI/Views/QuestionView.h"
#include "game/UI/Views/QuestionsLabel.h"
#include "game/UI/Views/ShopPurchaseView.h"
#include "game/UI/Views/StoreConfirmCardView.h"
#include "game/UI/Views/TopView.h"

namespace Vexo {

void RegisterViewTypes() {
    Engine::ComponentTypes::Register<TopView>();
    Engine::ComponentTypes::Register<KeyboardView>();
    Engine::ComponentTypes::Register<QuestionView>();
    Engine::ComponentTypes::Register<QuestionsLabel>();
    Engine::ComponentTypes::Register<NoMoreQuestionsPopupView>();
    Engine::ComponentTypes::Register<ContentCheckPopupView>();
    Engine::ComponentTypes::Register<ShopPurchaseView>();
    Engine::ComponentTypes::Register<StoreConfirmCardView>();
    Engine::ComponentTypes::Register<NotEnoughQuestionsPopupView>();
    Engine::ComponentTypes::Register<PromoPackView>();
    Engine::ComponentTypes::Register<PromosNotLoadedPopupView>();
    Engine::ComponentTypes::Register<PromoStep1View>();
}

}  // namespace Vexo

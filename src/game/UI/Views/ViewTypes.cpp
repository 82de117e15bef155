/*
 * Registers the component classes of the game's views with Engine::ComponentTypes, one template
 * call per class, after handing the navigation views to their own function.
 */
#include "game/UI/Views/ViewTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/UI/Views/ChestCollectView.h"
#include "game/UI/Views/ChestExplainView.h"
#include "game/UI/Views/ChestLockedView.h"
#include "game/UI/Views/ContentCheckPopupView.h"
#include "game/UI/Views/DeleteAccountPopupView.h"
#include "game/UI/Views/DialogViews.h"
#include "game/UI/Views/EnterWordView.h"
#include "game/UI/Views/GameOverPopupView.h"
#include "game/UI/Views/GridView.h"
#include "game/UI/Views/GridViewLetter.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/KeyboardViewKey.h"
#include "game/UI/Views/LetterSelectView.h"
#include "game/UI/Views/LevelEndView.h"
#include "game/UI/Views/MainMenuView.h"
#include "game/UI/Views/MissionBuyPopupView.h"
#include "game/UI/Views/MissionEndView.h"
#include "game/UI/Views/MissionPopupView.h"
#include "game/UI/Views/MissionVictoryPopupView.h"
#include "game/UI/Views/NavigationViewTypes.h"
#include "game/UI/Views/NoMoreQuestionsPopupView.h"
#include "game/UI/Views/NotEnoughQuestionsPopupView.h"
#include "game/UI/Views/PromoPackView.h"
#include "game/UI/Views/PromoStep1View.h"
#include "game/UI/Views/PromosNotLoadedPopupView.h"
#include "game/UI/Views/QuestionView.h"
#include "game/UI/Views/QuestionsLabel.h"
#include "game/UI/Views/RankAvatar.h"
#include "game/UI/Views/RankPanel.h"
#include "game/UI/Views/ShopPopupView.h"
#include "game/UI/Views/ShopPopupViewItem.h"
#include "game/UI/Views/ShopPurchaseView.h"
#include "game/UI/Views/StartLevelView.h"
#include "game/UI/Views/StartMissionPopupView.h"
#include "game/UI/Views/Step2TimeoutView.h"
#include "game/UI/Views/StoreConfirmCardView.h"
#include "game/UI/Views/SyncResultPopupView.h"
#include "game/UI/Views/TopView.h"
#include "game/UI/Views/UniverseView.h"
#include "game/UI/Views/VexoButtonPopupView.h"

namespace Vexo {

// Register() gets no arguments, so what it learns must come from the class itself; TopView and
// UniverseView, for instance, declare a static Name and TemplateFields(). A further view needs its
// header included above and its own line here.
void RegisterViewTypes() {
    // The navigation views are listed in that function, so they are not repeated below.
    RegisterNavigationViewTypes();
    Engine::ComponentTypes::Register<TopView>();
    // TopView refers to three of these, but the bonus is a component class with its own Name and
    // fields, so it gets its own registration. It follows its owner here, so the list does not put
    // parts first.
    Engine::ComponentTypes::Register<TopViewBonus>();
    Engine::ComponentTypes::Register<KeyboardView>();
    Engine::ComponentTypes::Register<KeyboardViewKey>();
    Engine::ComponentTypes::Register<GridView>();
    Engine::ComponentTypes::Register<GridViewLetter>();
    Engine::ComponentTypes::Register<EnterWordView>();
    Engine::ComponentTypes::Register<LetterSelectView>();
    // Comes without an include of its own name above, unlike KeyboardViewKey and GridViewLetter,
    // which have their own headers.
    Engine::ComponentTypes::Register<LetterSelectViewLetter>();
    Engine::ComponentTypes::Register<Step2TimeoutView>();
    // Covers the popup only; the AnimationShowHideVexoButton it refers to is not registered in
    // this function.
    Engine::ComponentTypes::Register<VexoButtonPopupView>();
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
    Engine::ComponentTypes::Register<LevelEndView>();
    Engine::ComponentTypes::Register<RankPanel>();
    Engine::ComponentTypes::Register<RankAvatar>();
    Engine::ComponentTypes::Register<GameOverPopupView>();
    // No include above is named after this class or the next two, so removing a header that looks
    // unrelated can break these lines.
    Engine::ComponentTypes::Register<ErrorsPopupView>();
    Engine::ComponentTypes::Register<HostSpeechPopupView>();
    Engine::ComponentTypes::Register<OfflineView>();
    Engine::ComponentTypes::Register<StartLevelView>();
    Engine::ComponentTypes::Register<ChestExplainView>();
    Engine::ComponentTypes::Register<ChestLockedView>();
    Engine::ComponentTypes::Register<ChestCollectView>();
    Engine::ComponentTypes::Register<MissionPopupView>();
    Engine::ComponentTypes::Register<StartMissionPopupView>();
    Engine::ComponentTypes::Register<MissionBuyPopupView>();
    Engine::ComponentTypes::Register<MissionEndView>();
    Engine::ComponentTypes::Register<MissionVictoryPopupView>();
    // As with the popup, only the view itself is listed; the TextBender it looks up on its name
    // text is not.
    Engine::ComponentTypes::Register<UniverseView>();
    // Here the item stands before the similarly named popup, the reverse of TopView and its bonus.
    Engine::ComponentTypes::Register<ShopPopupViewItem>();
    Engine::ComponentTypes::Register<ShopPopupView>();
    Engine::ComponentTypes::Register<MainMenuView>();
    Engine::ComponentTypes::Register<SyncResultPopupView>();
    Engine::ComponentTypes::Register<DeleteAccountPopupView>();
}

}  // namespace Vexo

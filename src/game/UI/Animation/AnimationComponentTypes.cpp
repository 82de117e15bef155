/*
 * Hands the concrete animation, layout and text component classes to Engine::ComponentTypes, one
 * Register call per class, so that view templates can refer to them. Nothing is created or played
 * here: the calls only pass types, and the components come into being later, when templates that
 * use them are loaded. The long include list belongs to the calls, since registering a class needs
 * its full definition and not just a forward declaration.
 */
#include "game/UI/Animation/AnimationComponentTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "engine/templates/TemplateLoader.h"
#include "game/UI/Animation/AnimationButtonLights.h"
#include "game/UI/Animation/AnimationChestEnhance.h"
#include "game/UI/Animation/AnimationGameplayTimer.h"
#include "game/UI/Animation/AnimationSpin.h"
#include "game/UI/Animation/AnimationToggle.h"
#include "game/UI/Animation/AnimationUniverseClouds.h"
#include "game/UI/Animation/Canvases/AnimationCanvasFadeToWhite.h"
#include "game/UI/Animation/Canvases/AnimationCanvasLetterSelectView.h"
#include "game/UI/Animation/Canvases/AnimationCanvasMainMenu.h"
#include "game/UI/Animation/Canvases/AnimationCanvasMissionPopup.h"
#include "game/UI/Animation/Canvases/AnimationCanvasOverlaySettings.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupAchievements.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupBonusForAds.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupBuyMission.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupChestCollect.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupChestLocked.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupEndLevel.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupEndMission.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupGameOver.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupHostSpeech.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupKeyboard.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupNoMoreQuestions.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupNotEnoughQuestions.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupParameters.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupQuestion.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupRules.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupShop.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupShopPurchase.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupStartLevel.h"
#include "game/UI/Animation/Canvases/AnimationCanvasPopupStartMission.h"
#include "game/UI/Animation/Canvases/AnimationCanvasStep2Timeout.h"
#include "game/UI/Animation/Host/AnimationHostFaces.h"
#include "game/UI/Animation/Host/HostFace.h"
#include "game/UI/Animation/Host/HostFaceAnimationFrame.h"
#include "game/UI/Animation/ShowHide/AnimationHideGraphic.h"
#include "game/UI/Animation/ShowHide/AnimationHideParametersSubMenu.h"
#include "game/UI/Animation/ShowHide/AnimationHideSettingsCircle.h"
#include "game/UI/Animation/ShowHide/AnimationHideWithScale.h"
#include "game/UI/Animation/ShowHide/AnimationShowAnswer.h"
#include "game/UI/Animation/ShowHide/AnimationShowGraphic.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideGameplayTopItem.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideRulesSlide.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideRulesText.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideVexoButton.h"
#include "game/UI/Animation/ShowHide/AnimationShowParametersSubMenu.h"
#include "game/UI/Animation/ShowHide/AnimationShowSettingsCircle.h"
#include "game/UI/Animation/ShowHide/AnimationShowWithScale.h"
#include "game/UI/Animation/ShowHide/AnimationShowWithScaleAndRotate.h"
#include "game/UI/Extensions/CutoutMaskUI.h"
#include "game/UI/Extensions/HorizontalGroupFitMaxLayout.h"
#include "game/UI/TextBender.h"
#include "game/UI/Views/FadeToWhiteView.h"

namespace Vexo {

// A new component needs both its include above and a line here; with the class alone, it is not
// among the types registered by this function. Shared bases such as ScriptableAnimation,
// FiniteScriptableAnimation, ShowHideAnimation and CanvasAnimation have no line, because they are
// abstract and cannot be created on their own; a template names one of the concrete classes
// derived from them.
void RegisterAnimationComponentTypes() {
    // Derives from ScriptableAnimation and joins that class's template fields to its own, so a
    // template can set playOnEnable and stopOnDisable next to AllLightsEnabled. AnimationSpin,
    // AnimationGameplayTimer and AnimationUniverseClouds build their field lists the same way.
    Engine::ComponentTypes::Register<AnimationButtonLights>();
    Engine::ComponentTypes::Register<AnimationSpin>();
    // Adds no template fields of its own: the size and length of its bump are constants in its
    // source file, so changing them affects every chest marker at once.
    Engine::ComponentTypes::Register<AnimationChestEnhance>();
    // Setting playOnEnable on this one only logs a message and raises OnPlay. Its pose and halo
    // change through SetIsTilted and SetHalo, which have to be called from code.
    Engine::ComponentTypes::Register<AnimationGameplayTimer>();
    // Unlike its neighbours above, this is not a ScriptableAnimation: it has no Play, Stop or
    // playOnEnable, and works from Start by listening to its toggle.
    Engine::ComponentTypes::Register<AnimationToggle>();
    // Needs a RectTransform on the same object, or Play throws. With xRange at its default of 0,
    // both ends of the swing fall on the starting place and the cloud does not move.
    Engine::ComponentTypes::Register<AnimationUniverseClouds>();
    // Works together with FadeToWhiteView, registered at the end of this function: its hide looks
    // that view up on its own object to learn the length of the fade, and ends without fading when
    // there is none.
    Engine::ComponentTypes::Register<AnimationCanvasFadeToWhite>();
    Engine::ComponentTypes::Register<AnimationCanvasLetterSelectView>();
    Engine::ComponentTypes::Register<AnimationCanvasMainMenu>();
    Engine::ComponentTypes::Register<AnimationCanvasMissionPopup>();
    Engine::ComponentTypes::Register<AnimationCanvasOverlaySettings>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupAchievements>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupBonusForAds>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupBuyMission>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupChestCollect>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupChestLocked>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupEndLevel>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupEndMission>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupGameOver>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupHostSpeech>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupKeyboard>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupNoMoreQuestions>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupNotEnoughQuestions>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupParameters>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupQuestion>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupRules>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupShop>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupShopPurchase>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupStartLevel>();
    Engine::ComponentTypes::Register<AnimationCanvasPopupStartMission>();
    Engine::ComponentTypes::Register<AnimationCanvasStep2Timeout>();
    Engine::ComponentTypes::Register<AnimationHostFaces>();
    Engine::ComponentTypes::Register<HostFace>();
    Engine::ComponentTypes::Register<HostFaceAnimationFrame>();
    Engine::ComponentTypes::Register<AnimationHideGraphic>();
    Engine::ComponentTypes::Register<AnimationHideParametersSubMenu>();
    Engine::ComponentTypes::Register<AnimationHideSettingsCircle>();
    Engine::ComponentTypes::Register<AnimationHideWithScale>();
    Engine::ComponentTypes::Register<AnimationShowAnswer>();
    Engine::ComponentTypes::Register<AnimationShowGraphic>();
    Engine::ComponentTypes::Register<AnimationShowHideGameplayTopItem>();
    Engine::ComponentTypes::Register<AnimationShowHideRulesSlide>();
    Engine::ComponentTypes::Register<AnimationShowHideRulesText>();
    Engine::ComponentTypes::Register<AnimationShowHideVexoButton>();
    Engine::ComponentTypes::Register<AnimationShowParametersSubMenu>();
    Engine::ComponentTypes::Register<AnimationShowSettingsCircle>();
    Engine::ComponentTypes::Register<AnimationShowWithScale>();
    Engine::ComponentTypes::Register<AnimationShowWithScaleAndRotate>();
    Engine::ComponentTypes::Register<CutoutMaskUI>();
    Engine::ComponentTypes::Register<HorizontalGroupFitMaxLayout>();
    Engine::ComponentTypes::Register<TextBender>();
    // A view and not an animation, but AnimationCanvasFadeToWhite reads its Duration, so a
    // template that is to fade needs both components on one object.
    Engine::ComponentTypes::Register<FadeToWhiteView>();
}

}  // namespace Vexo

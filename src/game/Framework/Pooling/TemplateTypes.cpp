#include "game/Framework/Pooling/TemplateTypes.h"

#include "engine/scene/TemplateLoader.h"
#include "game/Framework/Localization/LocalizeText.h"
#include "game/Framework/SceneView.h"
#include "game/Framework/Sound/ClickSoundEmmiter.h"
#include "game/Framework/Sound/WooshSoundEmmiter.h"
#include "game/Loading/LoadingView.h"
#include "game/UI/Animation/AnimationComponentTypes.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/NoMoreQuestionsPopupView.h"
#include "game/UI/Views/QuestionView.h"
#include "game/UI/Views/QuestionsLabel.h"
#include "game/UI/Views/TopView.h"

namespace Vexo {

void RegisterTemplateTypes() {
    static const bool registered = [] {
        // Each group of classes keeps its own list; views add theirs here.
        Engine::ComponentTypes::Register<SceneView>();
        RegisterAnimationComponentTypes();
        Engine::ComponentTypes::Register<LocalizeText>();
        Engine::ComponentTypes::Register<ClickSoundEmmiter>();
        Engine::ComponentTypes::Register<WooshSoundEmmiter>();
        Engine::ComponentTypes::Register<LoadingView>();
        Engine::ComponentTypes::Register<TopView>();
        Engine::ComponentTypes::Register<KeyboardView>();
        Engine::ComponentTypes::Register<QuestionView>();
        Engine::ComponentTypes::Register<QuestionsLabel>();
        Engine::ComponentTypes::Register<NoMoreQuestionsPopupView>();
        return true;
    }();
    (void)registered;
}

}  // namespace Vexo

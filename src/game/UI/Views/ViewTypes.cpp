#include "game/UI/Views/ViewTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/UI/Views/ContentCheckPopupView.h"
#include "game/UI/Views/GameOverPopupView.h"
#include "game/UI/Views/KeyboardView.h"
#include "game/UI/Views/LevelEndView.h"
#include "game/UI/Views/NoMoreQuestionsPopupView.h"
#include "game/UI/Views/QuestionView.h"
#include "game/UI/Views/QuestionsLabel.h"
#include "game/UI/Views/TopView.h"

namespace Vexo {

void RegisterViewTypes() {
    Engine::ComponentTypes::Register<TopView>();
    Engine::ComponentTypes::Register<KeyboardView>();
    Engine::ComponentTypes::Register<QuestionView>();
    Engine::ComponentTypes::Register<QuestionsLabel>();
    Engine::ComponentTypes::Register<NoMoreQuestionsPopupView>();
    Engine::ComponentTypes::Register<ContentCheckPopupView>();
    Engine::ComponentTypes::Register<LevelEndView>();
    Engine::ComponentTypes::Register<GameOverPopupView>();
}

}  // namespace Vexo

#include "game/Framework/Pooling/TemplateTypes.h"

#include "engine/scene/TemplateLoader.h"
#include "game/Framework/Localization/LocalizeText.h"
#include "game/Framework/SceneView.h"
#include "game/Framework/Sound/ClickSoundEmmiter.h"
#include "game/Framework/Sound/WooshSoundEmmiter.h"
#include "game/Loading/LoadingView.h"
#include "game/UI/Animation/AnimationComponentTypes.h"
#include "game/UI/Views/ViewTypes.h"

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
        RegisterViewTypes();
        return true;
    }();
    (void)registered;
}

}  // namespace Vexo

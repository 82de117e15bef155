#include "game/Framework/Ads/MobileAdsComponentSystem.h"

#include "engine/scene/SceneObject.h"

namespace Vexo {

MobileAdsComponentSystem& MobileAdsComponentSystem::Instance() {
    static Engine::Ref<MobileAdsComponentSystem> instance;
    if (!instance) {
        auto& holder =
            Engine::SceneObject::Create(std::string(ObjectName), nullptr, Engine::TransformKind::Plain);
        holder.DontDestroyOnLoad();
        instance = Engine::Ref<MobileAdsComponentSystem>(&holder.AddComponent<MobileAdsComponentSystem>());
    }
    return *instance;
}

Task<void> MobileAdsComponentSystem::InitAsync() {
    ++inits_;
    return Task<void>::CompletedTask();
}

}  // namespace Vexo

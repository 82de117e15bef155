#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// What the mission popups share: the title, the three step markers, and either the play
// buttons or the wait before the next step with its countdown and the video that ends it.
class MissionStepsView : public View {
public:
    enum class StepState { Locked = 0, Unlocked = 1, Completed = 2 };

    // One step's marker: one object per state, only the current one shown.
    struct Step {
        Engine::Ref<Engine::SceneObject> locked;
        Engine::Ref<Engine::SceneObject> unlocked;
        Engine::Ref<Engine::SceneObject> completed;
        StepState State = StepState::Locked;

        void SetState(StepState nextState);
        void Remap(const Engine::CloneMap& map) {
            locked.Remap(map);
            unlocked.Remap(map);
            completed.Remap(map);
        }
    };

    std::vector<Engine::Ref<Engine::Button>> play;
    Engine::Ref<Engine::Button> watchVideoAd;
    Engine::Ref<Engine::Button> close;
    Engine::Ref<Engine::Text> levelNum;
    std::vector<Step> steps;
    Engine::Ref<Engine::SceneObject> timerObj;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::SceneObject> playObj;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(MissionStepsView, play, watchVideoAd, close, levelNum, steps, timerObj,
                                    timerText, playObj);
    }

    // The shared current mission's title, steps and wait, from the save and the rules. While
    // the wait runs, a countdown updates every frame and refreshes the popup once it is over.
    Task<void> UpdateView();
    Task<void> OnPlay(CancellationToken token);
    Task<void> OnWatchVideoAd(CancellationToken token);
    Task<void> OnClose(CancellationToken token);
    void Dispose() override;

    // The step states of a mission with `missionStep` steps won.
    static std::vector<StepState> StepStates(int missionStep, std::size_t count);

protected:
    MissionStepsView() = default;
    MissionStepsView(const MissionStepsView&) = default;

private:
    void StopTimer();
    static Task<void> RunTimer(Engine::Ref<MissionStepsView> view, CancellationToken token);

    std::shared_ptr<CancellationSource> timerUpdater_;
};

}  // namespace Vexo

namespace Vexo::Engine {

// {"locked": ref, "unlocked": ref, "completed": ref}
template <>
struct TemplateValue<MissionStepsView::Step> {
    static MissionStepsView::Step Read(const TemplateJson& json, const TemplateReadContext& context,
                                       std::string_view field) {
        if (!json.is_object() || !json.contains("locked") || !json.contains("unlocked") ||
            !json.contains("completed"))
            context.Fail(field, "must be {\"locked\": ref, \"unlocked\": ref, \"completed\": ref}, not " +
                                    json.dump());
        MissionStepsView::Step step;
        step.locked = TemplateValue<Ref<SceneObject>>::Read(json["locked"], context, field);
        step.unlocked = TemplateValue<Ref<SceneObject>>::Read(json["unlocked"], context, field);
        step.completed = TemplateValue<Ref<SceneObject>>::Read(json["completed"], context, field);
        return step;
    }
};

namespace detail {
// A step's objects point into the clone like any other reference.
template <>
struct IsRef<std::vector<MissionStepsView::Step>> : std::true_type {};
}  // namespace detail

}  // namespace Vexo::Engine

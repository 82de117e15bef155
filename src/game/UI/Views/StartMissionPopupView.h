#pragma once

#include <string_view>

#include "engine/templates/TemplateFields.h"
#include "game/UI/Views/MissionStepsView.h"

namespace Vexo {

// The start of a mission: its steps and wait with play, the video and close, on one panel.
class StartMissionPopupView final
    : public Engine::TemplateComponent<StartMissionPopupView, MissionStepsView> {
public:
    static constexpr std::string_view Name = "StartMissionPopupView";

    StartMissionPopupView() = default;
    StartMissionPopupView(const StartMissionPopupView&) = default;
};

}  // namespace Vexo

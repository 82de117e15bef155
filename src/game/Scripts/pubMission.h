#pragma once

#include <string_view>

#include "engine/templates/TemplateFields.h"

// Moves the "mission" count when it starts: back to 0 with `commencement`, else one up.
class pubMission final : public Vexo::Engine::TemplateComponent<pubMission, Vexo::Engine::Component> {
public:
    static constexpr std::string_view Name = "pubMission";

    bool commencement = false;

    static auto TemplateFields() { return VEXO_OPTIONAL_TEMPLATE_FIELDS(pubMission, commencement); }

    void Start() override;
};

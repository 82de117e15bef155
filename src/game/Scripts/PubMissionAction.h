#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// A placeholder a scene may hold; it does nothing.
class PubMissionAction final : public Vexo::Engine::ComponentOf<PubMissionAction, Vexo::Engine::Component> {
public:
    static constexpr std::string_view Name = "PubMissionAction";
};

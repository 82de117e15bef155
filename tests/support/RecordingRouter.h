#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Framework/Router/IRouter.h"

namespace Vexo::Testing {

// A router that starts no screen: it notes every route by the routed type's name and raises
// OnControllerChanged, so a flow test sees where the game would go and what ran before.
class RecordingRouter final : public IRouter {
public:
    using IRouter::RouteTo;
    using IRouter::RunParallel;

    std::vector<std::string> routes;
    std::vector<std::string> parallel;
    // Called at each route, before it is noted (a test reads the shared records there).
    std::function<void(const std::string&)> onRoute;

    std::optional<TypeId> Current() const override { return current_; }
    Engine::Event<TypeId>& OnControllerChanged() override { return changed_; }

    void RouteTo(const RoutedControllerType& type) override {
        if (onRoute) onRoute(std::string(type.Type.Name));
        routes.emplace_back(type.Type.Name);
        current_ = type.Type;
        changed_.Raise(type.Type);
    }
    void RouteTo(const RoutedControllerType& type, CancellationToken) override { RouteTo(type); }
    void RunParallel(const RoutedControllerType& type, CancellationToken) override {
        parallel.emplace_back(type.Type.Name);
    }

private:
    std::optional<TypeId> current_;
    Engine::Event<TypeId> changed_;
};

}  // namespace Vexo::Testing

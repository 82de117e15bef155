#pragma once

namespace Vexo {

// The tutorial states of the gameplay. Its operations are built with the gameplay rules.
class IGameplayStatesService {
public:
    virtual ~IGameplayStatesService() = default;
};

}  // namespace Vexo

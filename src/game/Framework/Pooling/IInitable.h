#pragma once

namespace Vexo {

// A component that the spawner initialises once its object is shown.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
};

}  // namespace Vexo

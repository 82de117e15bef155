#pragma once

namespace Vexo {

// Something that gives back what it holds when told to. Disposing is always explicit.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Vexo

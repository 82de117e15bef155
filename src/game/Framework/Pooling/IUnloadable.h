#pragma once

namespace Vexo {

// Marks a view whose object the pooling spawner destroys on return instead of keeping it.
class IUnloadable {
public:
    virtual ~IUnloadable() = default;
};

}  // namespace Vexo

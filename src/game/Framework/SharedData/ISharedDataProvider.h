#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace Vexo {

// Per-type shared objects: one object of each requested type for the whole run, made on the
// first request. Screens hand state to each other through them instead of call arguments.
class ISharedDataProvider {
public:
    virtual ~ISharedDataProvider() = default;

    template <class T>
    requires std::is_class_v<T> && std::is_default_constructible_v<T> std::shared_ptr<T> Get() {
        return std::static_pointer_cast<T>(GetOrCreate(std::type_index(typeid(T)), [] {
            return std::static_pointer_cast<void>(std::make_shared<T>());
        }));
    }

protected:
    // The type-erased core: the object kept under `type`, made by `create` when there is none.
    // An exception from `create` reaches the caller and nothing is kept.
    virtual std::shared_ptr<void> GetOrCreate(std::type_index type,
                                              const std::function<std::shared_ptr<void>()>& create) = 0;
};

}  // namespace Vexo

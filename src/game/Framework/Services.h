#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeName.h"

namespace Vexo {

// Raised by Services::GetService for an interface nothing was registered under.
class ServiceNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The service locator: one object per interface for the life of the app. The application
// entry registers the game's services at start; everything else looks them up by interface.
class Services {
public:
    // Binds `service` under TBinding, replacing an earlier binding of that type. A null
    // service throws std::invalid_argument naming "service"; the earlier binding stays.
    template <class TBinding, class TService>
    requires std::is_base_of_v<TBinding, TService> || std::is_same_v<TBinding, TService>
    static void Register(std::shared_ptr<TService> service) {
        if (!service) throw std::invalid_argument("Value cannot be null. (Parameter 'service')");
        std::shared_ptr<TBinding> bound = std::move(service);
        Bindings()[std::type_index(typeid(TBinding))] = std::shared_ptr<void>(bound, bound.get());
    }

    template <class TBinding>
    static void Register(std::nullptr_t) {
        Register<TBinding, TBinding>(std::shared_ptr<TBinding>());
    }

    // The object bound under T; throws ServiceNotFound("Service not found: IRouter").
    template <class T>
    static std::shared_ptr<T> GetService() {
        auto& bindings = Bindings();
        const auto it = bindings.find(std::type_index(typeid(T)));
        if (it == bindings.end()) {
            throw ServiceNotFound("Service not found: " + std::string(SimpleTypeName<T>()));
        }
        // Register stores a T under T's key, so the cast is exact.
        return std::static_pointer_cast<T>(it->second);
    }

    // Whether anything is bound under T.
    template <class T>
    static bool IsRegistered() {
        return Bindings().contains(std::type_index(typeid(T)));
    }

    // Drops every binding: a test that registers the game's services starts from none.
    static void Clear() { Bindings().clear(); }

private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& Bindings();
};

}  // namespace Vexo

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vexo::Engine {

// Text entries by name, kept where only this user can read them.
class ISecureStore {
public:
    virtual ~ISecureStore() = default;

    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    // False when the entry could not be kept (the reason is logged).
    virtual bool Set(std::string_view name, std::string_view value) = 0;
    virtual bool Delete(std::string_view name) = 0;
    virtual bool Has(std::string_view name) const = 0;
};

}  // namespace Vexo::Engine

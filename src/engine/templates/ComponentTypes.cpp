/*
 * Keeps one process-wide table of component types by name, which Register writes and Find
 * searches, after adding the engine's own types on its first call.
 */
#include "engine/templates/ComponentTypes.h"

#include <map>
#include <utility>

namespace Vexo::Engine {

namespace {

std::map<std::string, ComponentTypes::Type, std::less<>>& Registry() {
    static std::map<std::string, ComponentTypes::Type, std::less<>> types;
    return types;
}

}  // namespace

// The engine's own components, registered the first time any type is looked up.
void RegisterEngineComponentTypes();

void ComponentTypes::Register(Type type) {
    auto name = type.name;
    Registry()[std::move(name)] = std::move(type);
}

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) {
    // Runs once, on the first lookup. RegisterEngineComponentTypes must not call Find, which would
    // re-enter this initialiser.
    static const bool engineTypes = [] {
        RegisterEngineComponentTypes();
        return true;
    }();
    (void)engineTypes;
    auto& registry = Registry();
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

}  // namespace Vexo::Engine

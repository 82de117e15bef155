/*
 * Loads a library and looks up its functions through SDL, keeping the first failure as text; empty
 * text means open, so a failed load must always set some.
 */
#include "engine/platform/DynamicLibrary.h"

#include <SDL.h>

namespace Vexo::Engine {

DynamicLibrary::DynamicLibrary(const char* fileName) : fileName_(fileName) {
    handle_ = SDL_LoadObject(fileName);
    if (!handle_) {
        const std::string reason = SDL_GetError();
        error_ = reason.empty() ? fileName_ + " not found" : reason;
    }
}

void* DynamicLibrary::Find(const char* name) {
    if (!handle_) return nullptr;
    void* symbol = SDL_LoadFunction(handle_, name);
    // Later missing functions do not overwrite the first one's name.
    if (!symbol && error_.empty()) error_ = fileName_ + " lacks " + name;
    return symbol;
}

}  // namespace Vexo::Engine

#pragma once

#include <string>

namespace Vexo::Engine {

// A shared library opened at run time through SDL's portable loader, so that the process
// starts without loading it (and the libraries it pulls in) and a port names its own file.
// Libraries open when first needed, on the caller's thread, not ahead on a thread of their
// own: a load holds the dynamic loader's lock, which every thread start and every thrown
// exception of the boot then waits for, and such a preload made the boot slower, not faster.
// The library stays loaded for the rest of the process, on purpose: the functions resolved
// from it, the memory it hands out and the threads it starts (the mixer's callback) may all
// be in use until the very end, and unloading it at exit would only race them.
class DynamicLibrary {
public:
    // Opens `fileName` (a versioned soname on Linux); IsOpen tells whether it opened.
    explicit DynamicLibrary(const char* fileName);
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // True while the library opened and every function asked of it was found.
    bool IsOpen() const { return error_.empty(); }
    // Why it is not open: the loader's text, or the first function it lacks.
    const std::string& Error() const { return error_; }

    // Fills `function` with the library's symbol `name`; a missing one leaves it null and the
    // library not open. `Function` is a pointer type taken from the real declaration.
    template <typename Function>
    void Resolve(Function& function, const char* name) {
        function = reinterpret_cast<Function>(Find(name));
    }

private:
    void* Find(const char* name);

    void* handle_ = nullptr;
    std::string fileName_;
    std::string error_;
};

}  // namespace Vexo::Engine

#pragma once

#include <SDL_mixer.h>

#include <string>

#include "engine/platform/DynamicLibrary.h"

namespace Vexo::Engine {

// The SDL_mixer functions the game plays sound with, opened at run time (the process does not
// link the mixer, whose codecs would cost every start). Each pointer has the type of the
// library's own declaration, so a call can never drift from it; the names are the C names
// without their "Mix_" prefix. The pointers are valid only while IsOpen.
class MixerLibrary {
public:
    static constexpr const char* DefaultFileName = "libSDL2_mixer-2.0.so.0";

    // Opens `fileName` and resolves every function (tests name a missing file).
    explicit MixerLibrary(const char* fileName = DefaultFileName);

    // The process's mixer, opened by its first user (the audio device), never at start-up: a
    // run without sound never loads it. A caller on another thread meanwhile waits for it.
    static const MixerLibrary& Main();

    bool IsOpen() const { return library_.IsOpen(); }
    const std::string& Error() const { return library_.Error(); }

    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;

private:
    DynamicLibrary library_;
};

}  // namespace Vexo::Engine

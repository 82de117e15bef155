#include "engine/audio/MixerLibrary.h"

namespace Vexo::Engine {

MixerLibrary::MixerLibrary(const char* fileName) : library_(fileName) {
    library_.Resolve(Init, "Mix_Init");
    library_.Resolve(OpenAudio, "Mix_OpenAudio");
    library_.Resolve(QuerySpec, "Mix_QuerySpec");
    library_.Resolve(AllocateChannels, "Mix_AllocateChannels");
    library_.Resolve(LoadWAV_RW, "Mix_LoadWAV_RW");
    library_.Resolve(FreeChunk, "Mix_FreeChunk");
    library_.Resolve(PlayChannelTimed, "Mix_PlayChannelTimed");
    library_.Resolve(HaltChannel, "Mix_HaltChannel");
    library_.Resolve(Pause, "Mix_Pause");
    library_.Resolve(Resume, "Mix_Resume");
    library_.Resolve(Paused, "Mix_Paused");
    library_.Resolve(Playing, "Mix_Playing");
    library_.Resolve(Volume, "Mix_Volume");
}

const MixerLibrary& MixerLibrary::Main() {
    // A function-local static: one thread opens it, any other caller waits for that one. Its
    // destruction at exit leaves the library loaded (see DynamicLibrary).
    static const MixerLibrary library;
    return library;
}

}  // namespace Vexo::Engine

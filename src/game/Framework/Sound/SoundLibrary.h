#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/async/Task.h"
#include "engine/data/Fields.h"
#include "game/Framework/Sound/SoundChannel.h"

namespace Vexo {

namespace Engine {
class AudioClip;
}

// Which clip and channel each sound key has: a configuration asset. A key matches by exact,
// case-sensitive equality, and the first entry with it wins.
class SoundLibrary {
public:
    struct AudioFile {
        std::string key;
        // The catalogue key of the clip.
        std::string clip;
        SoundChannel channel = SoundChannel::Sound;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("key", &AudioFile::key),
                                   Engine::Field("clip", &AudioFile::clip),
                                   Engine::Field("channel", &AudioFile::channel));
        }
    };

    struct Entry {
        std::shared_ptr<Engine::AudioClip> clip;
        SoundChannel channel = SoundChannel::Sound;
    };

    std::vector<AudioFile> audioFiles;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("audioFiles", &SoundLibrary::audioFiles));
    }

    // Loads the clips the entries name from the asset catalogue, once. A clip that cannot be
    // loaded is logged and its key plays nothing.
    Task<void> LoadClipsAsync();

    // The clip and channel of the first entry with `key`; logs an error and answers none when
    // the library lacks the key.
    std::optional<Entry> Get(std::string_view key) const;
    std::vector<std::shared_ptr<Engine::AudioClip>> GetAllAudioClips() const;

    // For tests and tools: gives an entry its clip directly.
    void SetClip(std::size_t index, std::shared_ptr<Engine::AudioClip> clip);

private:
    std::vector<std::shared_ptr<Engine::AudioClip>> clips_;
    bool clipsLoaded_ = false;
};

}  // namespace Vexo

/*
 * Keeps clips_ parallel to audioFiles, so one index gives an entry's key, channel and loaded clip.
 */
#include "game/Framework/Sound/SoundLibrary.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "game/Debug.h"

namespace Vexo {

Task<void> SoundLibrary::LoadClipsAsync() {
    if (clipsLoaded_) co_return;
    clipsLoaded_ = true;
    clips_.resize(audioFiles.size());
    for (std::size_t i = 0; i < audioFiles.size(); ++i) {
        if (clips_[i] || audioFiles[i].clip.empty()) continue;
        auto handle = Engine::Assets::Catalog().LoadAssetAsync<Engine::AudioClip>(audioFiles[i].clip);
        // A failed load leaves its slot null and the loop goes on to the next entry.
        try {
            clips_[i] = co_await handle.Task();
        } catch (const std::exception& e) {
            Debug::LogError("[SoundLibrary] Can't load the clip of '" + audioFiles[i].key + "': " + e.what());
        }
    }
}

std::optional<SoundLibrary::Entry> SoundLibrary::Get(std::string_view key) const {
    for (std::size_t i = 0; i < audioFiles.size(); ++i) {
        if (audioFiles[i].key == key) {
            // clips_ can still be shorter than audioFiles before loading; the key is then found,
            // but with a null clip.
            return Entry{i < clips_.size() ? clips_[i] : nullptr, audioFiles[i].channel};
        }
    }
    Debug::LogError("[SoundLibrary] Clip not found with key='" + std::string(key) + "'");
    return std::nullopt;
}

std::vector<std::shared_ptr<Engine::AudioClip>> SoundLibrary::GetAllAudioClips() const {
    return clips_;
}

// Ignores an index past the entries. LoadClipsAsync skips filled slots: with three entries and
// SetClip(1), it loads only 0 and 2.
void SoundLibrary::SetClip(std::size_t index, std::shared_ptr<Engine::AudioClip> clip) {
    if (clips_.size() < audioFiles.size()) clips_.resize(audioFiles.size());
    if (index < clips_.size()) clips_[index] = std::move(clip);
}

}  // namespace Vexo

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace Vexo::Engine {

struct AssetFile;

// A decoded sound, shared by every source that plays it. Without an open audio device the
// clip keeps only its name and length, so the game runs (silently) and tests can reason
// about playing time.
class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds, std::shared_ptr<Mix_Chunk> chunk = nullptr);

    // Decodes a WAV/OGG file; answers none (and logs) when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    // How the asset catalogue decodes a clip (an "AudioClip" entry of its index).
    static constexpr std::string_view AssetTypeName = "AudioClip";
    static std::shared_ptr<AudioClip> FromAssetFile(const AssetFile& file);

    const std::string& Name() const { return name_; }
    double Length() const { return length_; }
    Mix_Chunk* Chunk() const { return chunk_.get(); }

private:
    std::string name_;
    double length_;
    std::shared_ptr<Mix_Chunk> chunk_;
};

}  // namespace Vexo::Engine

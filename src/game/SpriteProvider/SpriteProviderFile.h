#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Sprite.h"
#include "game/SpriteProvider/SpriteHandle.h"

namespace Vexo {

// Decodes the image files that content updates and the cross-promotion download put under
// the content folder. Keys come from downloaded content, so a key must be a plain file name:
// anything with a separator, "..", a drive or root, or that resolves outside its folder, is
// refused with a log line and answers none. Decoded textures stay readable in memory.
class SpriteProviderFile {
public:
    static constexpr std::string_view ClassName = "SpriteProviderFile";
    static inline bool IsDebugging = false;

    // The folders asked in order: the content folder's "worlds", then its "crosspromo".
    static std::vector<std::filesystem::path> LocalFolders();
    // Whether `key` may name a file inside a content folder.
    static bool IsPlainFileName(std::string_view key);

    // The image of the file `key` in the first folder that has it; none when none has it, the
    // file cannot be decoded, or `token` is cancelled. A request that finds the key being
    // loaded waits for that load (its own token does not cut that wait short).
    Task<std::shared_ptr<Engine::Sprite>> LoadAsync(std::string key, CancellationToken token);
    void Unload(const std::shared_ptr<Engine::Sprite>& sprite);
    void UnloadAll();

    // Entries loaded or being loaded, for diagnostics and tests.
    std::size_t ActiveCount() const { return activeObjects_->size(); }

private:
    // An entry without a handle marks a load under way.
    using Active = std::map<std::string, std::optional<SpriteHandle>, std::less<>>;

    static Task<std::shared_ptr<Engine::Sprite>> Load(std::shared_ptr<Active> active, std::string key,
                                                      CancellationToken token);
    static std::optional<std::filesystem::path> FolderHolding(std::string_view key);

    std::shared_ptr<Active> activeObjects_ = std::make_shared<Active>();
};

}  // namespace Vexo

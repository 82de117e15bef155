/*
 * Turns image files from the local content folders into sprites, keeping one map entry per key. A
 * request first checks the key, then puts an empty entry in the map, finds the folder, decodes the
 * texture and fills the entry with a handle. Other requests for that key wait while the entry is
 * empty. Each failure on the way erases the entry, which ends their wait with no image and lets
 * the key be tried again.
 */
#include "game/SpriteProvider/SpriteProviderFile.h"

#include <exception>
#include <system_error>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Scheduler.h"
#include "engine/resources/Texture2D.h"
#include "game/Debug.h"
#include "game/PathUtils.h"

namespace Vexo {

namespace {

constexpr std::string_view FileScheme = "file://";

// The texture behind a "file://" address, decoded by SDL_image with its pixels kept in memory.
// Like any download it completes on a later frame; a cancelled token ends it with
// OperationCanceled. Answers none when the file cannot be read or decoded.
Task<std::shared_ptr<Engine::Texture2D>> DownloadTextureAsync(std::string url, CancellationToken token) {
    // The frame wait comes first, so even an address with another scheme is answered on a later
    // frame.
    const auto poll = Async::NextFrame(token);
    co_await poll;
    if (!url.starts_with(FileScheme)) co_return nullptr;
    co_return Engine::Texture2D::Load(url.substr(FileScheme.size()));
}

// Whether `path` lies inside `folder` once links and dots are resolved.
bool StaysInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    // With an error code the path calls report failure instead of throwing, and a path that cannot
    // be resolved counts as outside.
    std::error_code error;
    const auto base = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    const auto resolved = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    auto b = base.begin();
    auto r = resolved.begin();
    // Compares whole path components, not characters: for the folder /c/worlds, the path
    // /c/worlds2/a.png fails at "worlds2", though its text starts the same way.
    for (; b != base.end(); ++b, ++r) {
        if (b->empty() && std::next(b) == base.end()) break;  // a trailing separator
        if (r == resolved.end() || *r != *b) return false;
    }
    // Something must be left after the folder's own components, so the folder itself does not
    // count as inside.
    return r != resolved.end();
}

}  // namespace

std::vector<std::filesystem::path> SpriteProviderFile::LocalFolders() {
    const auto content = PathUtils::ContentPath();
    return {content / "worlds", content / "crosspromo"};
}

bool SpriteProviderFile::IsPlainFileName(std::string_view key) {
    // Two dots are refused anywhere in the key, so "a..b.png" is turned down as well as
    // "../b.png".
    if (key.empty() || key == "." || key.find("..") != std::string_view::npos) return false;
    // The explicit length 3 keeps the null character in the set; without it the view would end
    // before that character.
    if (key.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return !std::filesystem::path(std::string(key)).is_absolute();
}

std::optional<std::filesystem::path> SpriteProviderFile::FolderHolding(std::string_view key) {
    // The order decides between equal names: a file in "worlds" hides one in "crosspromo". A
    // refused file does not end the search, so the next folder is still tried.
    for (const auto& folder : LocalFolders()) {
        std::error_code error;
        const auto path = folder / std::string(key);
        if (!std::filesystem::exists(path, error)) continue;
        if (!StaysInside(folder, path)) {
            Debug::LogWarning("[" + std::string(ClassName) +
                              "] Refused a file outside its folder: " + path.string());
            continue;
        }
        return folder;
    }
    return std::nullopt;
}

Task<std::shared_ptr<Engine::Sprite>> SpriteProviderFile::LoadAsync(std::string key,
                                                                    CancellationToken token) {
    return Load(activeObjects, std::move(key), std::move(token));
}

Task<std::shared_ptr<Engine::Sprite>> SpriteProviderFile::Load(std::shared_ptr<Active> active,
                                                               std::string key, CancellationToken token) {
    if (!IsPlainFileName(key)) {
        Debug::LogWarning("[" + std::string(ClassName) + "] Refused the image key '" + key +
                          "': it must be a plain file name");
        co_return nullptr;
    }
    if (!active->contains(key)) {
        // Marks the key before the first wait below, so a request arriving meanwhile does not
        // start a second decode.
        active->emplace(key, std::nullopt);
        const auto folder = FolderHolding(key);
        if (!folder) {
            // The marker must go on every failing exit; left behind, it would keep all waiters for
            // this key waiting.
            active->erase(key);
            if (IsDebugging) Debug::LogWarning("[" + std::string(ClassName) + "] File not found: " + key);
            co_return nullptr;
        }
        co_await Async::SwitchToMainThread();
        const auto path = *folder / key;
        const std::string url = std::string(FileScheme) + path.string();
        std::error_code error;
        // Looked up again because the file may have gone while the task was switching threads.
        if (!std::filesystem::exists(path, error)) {
            active->erase(key);
            if (IsDebugging)
                Debug::LogWarning("[" + std::string(ClassName) + "] File not found: " + path.string());
            co_return nullptr;
        }
        if (IsDebugging) Debug::Log("[" + std::string(ClassName) + "] >> [GET] LoadSprite: " + url);
        std::shared_ptr<Engine::Texture2D> texture;
        try {
            const auto download = DownloadTextureAsync(url, token);
            texture = co_await download;
        } catch (const std::exception&) {
            // Cancelled or failed: the key can be asked again.
            texture = nullptr;
        }
        if (!texture) {
            active->erase(key);
            co_return nullptr;
        }
        // Covers the full texture: a 200 by 100 image gives the rectangle 0, 0, 200, 100.
        const Engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()),
                                 static_cast<float>(texture->Height())};
        auto sprite = Engine::Sprite::Create(texture, whole, Engine::Vector2::Half(), 100.0f);
        sprite->SetName(key);
        (*active)[key] = SpriteHandle(std::move(texture), std::move(sprite));
    }
    // Owns its own reference to the map and a copy of the key, so it stays valid across the wait.
    const auto loading = [active, key] {
        const auto found = active->find(key);
        return found != active->end() && !found->second;
    };
    if (loading()) {
        const auto otherLoad = Async::WaitWhile(loading);
        co_await otherLoad;
    }
    // Searched afresh, because the entry may have been erased or unloaded during the wait.
    const auto found = active->find(key);
    co_return found != active->end() && found->second ? found->second->sprite : nullptr;
}

void SpriteProviderFile::Unload(const std::shared_ptr<Engine::Sprite>& sprite) {
    try {
        for (auto it = activeObjects->begin(); it != activeObjects->end(); ++it) {
            // Entries still loading have no handle to compare and are passed over.
            if (!it->second || it->second->sprite != sprite) continue;
            it->second->Dispose();
            activeObjects->erase(it);
            return;
        }
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void SpriteProviderFile::UnloadAll() {
    for (auto& [key, handle] : *activeObjects) {
        if (handle) handle->Dispose();
    }
    activeObjects->clear();
    // Called after the map has dropped its references, so they no longer keep the images in use.
    Engine::Assets::Catalog().UnloadUnusedAssets();
}

}  // namespace Vexo

/*
 * Moves the old save folders into the current game state, then clears them away. LoadData stops
 * early if the state is already marked as merged; otherwise it asks for storage permissions when a
 * shared place exists and tries the folders in order until ParseDirectory succeeds once.
 * ParseDirectory turns the files into value objects and applies them after the last one was read.
 * A second pass then deletes what is no longer needed, and what remains decides whether the state
 * is marked before it is saved. The root and the permissions object are process-wide overrides, so
 * they have to be set before LoadData starts.
 */
#include "game/LegacySaveData/LegacySaveDataImporter.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/async/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/platform/Paths.h"
#include "engine/text/Parse.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/LegacySaveData/LegacyAchievements.h"
#include "game/LegacySaveData/LegacyValues.h"
#include "game/LegacySaveData/LevelsLegacyData.h"
#include "game/LegacySaveData/StoragePermissions.h"
#include "game/Models/GameState.h"

namespace Vexo {

namespace {

// Returns a reference so that SetRoot can write through it. An empty path means that no override
// is set.
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

std::shared_ptr<IStoragePermissions>& PermissionsOverride() {
    static std::shared_ptr<IStoragePermissions> permissions;
    return permissions;
}

// The desktop fallback is static, so a reference to it stays valid. An override is owned by
// PermissionsOverride, and a reference to it must not be kept across a SetPermissions call.
IStoragePermissions& Permissions() {
    static DesktopStoragePermissions desktop;
    const auto& chosen = PermissionsOverride();
    return chosen ? *chosen : desktop;
}

std::string Prefix() {
    return "[" + std::string(LegacySaveDataImporter::ClassName) + "] ";
}

// The error_code overload makes a path that cannot be queried count as absent instead of throwing.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// The whole file as text; throws std::runtime_error when it is missing or unreadable.
std::string ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    // A directory with the expected name is rejected here too, because only regular files pass.
    if (!std::filesystem::is_regular_file(path, error))
        throw std::runtime_error("the file " + path.string() + " is missing");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open is caught here through the stream's fail bit. An empty file passes and gives
    // empty text: inserting an empty buffer sets the fail bit on `text`, not on `in`.
    if (!in && !in.eof()) throw std::runtime_error("the file " + path.string() + " cannot be read");
    return text.str();
}

// A missing catalogue does not stop the import. An exception is logged and then ends in the same
// warning and empty list as a null config.
std::vector<std::shared_ptr<Achievement>> CatalogueAchievements() {
    try {
        if (const auto config = Services::GetService<IAppConfigProvider>()->GetAppConfig())
            return config->Achievements;
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
    Debug::LogWarning(Prefix() +
                      "The content catalogue is not loaded: achievements are imported as not achieved");
    return {};
}

}  // namespace

std::filesystem::path LegacySaveDataImporter::Root() {
    const auto& root = RootOverride();
    return root.empty() ? Engine::Paths::PersistentDataPath() / "legacy-saves" : root;
}

void LegacySaveDataImporter::SetRoot(std::filesystem::path root) {
    RootOverride() = std::move(root);
}

std::vector<std::filesystem::path> LegacySaveDataImporter::Folders() {
    const auto root = Root();
    std::vector<std::filesystem::path> folders;
    // The entries must stay relative: operator/ drops the root when its right side is an absolute
    // path.
    for (const auto folder : FolderPaths) folders.push_back(root / folder);
    return folders;
}

void LegacySaveDataImporter::SetPermissions(std::shared_ptr<IStoragePermissions> permissions) {
    PermissionsOverride() = std::move(permissions);
}

bool LegacySaveDataImporter::ParseDirectory(GameState& state, const std::filesystem::path& path) {
    // Everything is read before anything is applied: a folder that is kept for a later start
    // must not have changed the state already, or every start would apply it again.
    std::vector<std::unique_ptr<ILegacySaveData>> values;
    // Declared outside the try block so that the handler can name the file that was being read.
    std::string file;
    try {
        for (const auto name : FileNames) {
            file = std::string(name);
            // Every name is read, even when no branch uses its text. A folder without
            // "lastSession" is therefore rejected just like one without "levels".
            const std::string text = ReadFile(path / file);
            if (name == "bonus") {
                values.push_back(std::make_unique<Bonus>(Engine::Json::Deserialize<Bonus>(text, true)));
            } else if (name == "chest_explanation") {
                values.push_back(std::make_unique<ChestExplanation>(ChestExplanation::FromText(text)));
            } else if (name == "credits") {
                // Text that is not an integer adds no value: the question stock stays as it is and
                // the folder still counts as read.
                if (const auto credits = Engine::TryParseInt(text))
                    values.push_back(std::make_unique<Credits>(*credits));
            } else if (name == "exploits") {
                values.push_back(std::make_unique<LegacyAchievements>(text, CatalogueAchievements()));
            } else if (name == "levels") {
                // One record with an out-of-range mission time throws here and so rejects the
                // whole folder, not just that level.
                values.push_back(std::make_unique<LevelsLegacyData>(text));
            } else if (name == "userNotation") {
                values.push_back(std::make_unique<RateApp>(RateApp::FromText(text)));
            } else if (IsDebugging && Debug::isDebugBuild) {
                // The old player id is among these: development builds only.
                Debug::Log(Prefix() + "value is skipped: " + file + ":" + text);
            }
        }
    } catch (const std::exception& error) {
        Debug::LogError(Prefix() + "Old saves in " + path.string() + " cannot be read (" + file + ": " +
                        error.what() + "); the folder is kept");
        return false;
    }
    // The values apply in FileNames order, so achievements come before levels.
    for (auto& value : values) value->Apply(state);
    return true;
}

Task<void> LegacySaveDataImporter::LoadData() {
    co_await Async::SwitchToMainThread();
    const auto provider = Services::GetService<IGameStateProvider>();
    const std::shared_ptr<GameState> state = co_await provider->LoadStateAsync();
    if (state->IsMergedWithLegacySaves) co_return;

    const auto folders = Folders();
    bool sharedStorage = false;
    // Starts at 1 because the first place is the app's private data folder, not shared storage.
    // Finding only that one asks for no permission.
    for (std::size_t i = 1; i < folders.size(); ++i) sharedStorage = sharedStorage || Exists(folders[i]);
    if (sharedStorage) {
        auto& permissions = Permissions();
        const bool canRead = permissions.HasPermission(IStoragePermissions::ReadExternalStorage);
        const bool canWrite = permissions.HasPermission(IStoragePermissions::WriteExternalStorage);
        // Reading is needed to parse a folder and writing to delete it, so lacking either one
        // leads to a request.
        if (!(canRead && canWrite)) {
            Debug::Log(
                fmt::format("[{}] [Android] Requesting write permission because canRead={} canWrite={}",
                            ClassName, Engine::BoolText(canRead), Engine::BoolText(canWrite)));
            permissions.RequestPermission(IStoragePermissions::WriteExternalStorage);
        }
        // The permissions are queried again right after the request, which does not wait for the
        // user, so this can still log false. The import goes on either way, and a folder that
        // cannot be read yet is kept.
        Debug::Log(fmt::format(
            "[{}] [Android] Granted permissions: canRead={} canWrite={}", ClassName,
            Engine::BoolText(permissions.HasPermission(IStoragePermissions::ReadExternalStorage)),
            Engine::BoolText(permissions.HasPermission(IStoragePermissions::WriteExternalStorage))));
    }

    // Tells folders that failed from folders that were never tried. If places 1, 3 and 4 exist, 1
    // fails and 3 applies, then only unread[1] is true: 1 is kept, while 3 and the untried 4 are
    // deleted.
    std::vector<bool> unread(folders.size(), false);
    bool applied = false;
    for (std::size_t i = 0; i < folders.size() && !applied; ++i) {
        if (!Exists(folders[i])) {
            if (IsDebugging) Debug::Log(Prefix() + "Old saves not found: " + folders[i].string());
            continue;
        }
        if (IsDebugging) Debug::Log(Prefix() + "Parsing old saves: " + folders[i].string());
        applied = ParseDirectory(*state, folders[i]);
        unread[i] = !applied;
    }

    bool leftBehind = false;
    // If nothing was applied, the loop above ran through all the places, so each folder it found
    // is marked unread and none of those is deleted.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (!Exists(folders[i])) continue;
        if (unread[i]) {
            leftBehind = true;
            Debug::LogWarning(Prefix() + "Old saves kept for a later start: " + folders[i].string());
            continue;
        }
        if (IsDebugging) Debug::Log(Prefix() + "Removing old saves: " + folders[i].string());
        std::error_code error;
        std::filesystem::remove_all(folders[i], error);
        if (error) {
            leftBehind = true;
            Debug::LogError(Prefix() + "Old saves cannot be removed: " + folders[i].string() + ": " +
                            error.message());
        }
    }

    // With no old folder at all, leftBehind stays false, so a fresh installation is marked too and
    // later starts leave at the check near the top.
    if (!leftBehind) state->IsMergedWithLegacySaves = true;
    // Clearing and saving also happen when a folder was left behind, since values applied from
    // another folder still have to be persisted.
    state->ClearCache();
    co_await provider->SaveStateAsync(state);
}

}  // namespace Vexo

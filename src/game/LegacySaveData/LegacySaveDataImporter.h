#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace Vexo {

class GameState;
class IStoragePermissions;

// The one-time import of the previous edition's saves: a folder of small text files, looked
// for in six fixed places. The places resolve under a root: the filesystem root on a phone, a
// folder under the persistent-data path on the desktop build, a temporary folder in tests.
//
// A folder is applied to the state only when every one of its files was read, and deleted
// only once it was applied (or once another folder was, which makes it a stale copy). A folder
// that cannot be read is kept and logged, and the state is marked as imported only when no
// folder was left behind, so a later start tries it again without applying anything twice.
class LegacySaveDataImporter {
public:
    static constexpr std::string_view ClassName = "LegacySaveDataImporter";
    static inline bool IsDebugging = true;

    // The six places, relative to the root, in the order they are tried.
    static constexpr std::array<std::string_view, 6> FolderPaths = {
        "data/data/air.com.korvane.vexomobile/com.korvane.vexomobile/Local Store/VexoMobile",
        "mnt/sdcard/VexoMobile",
        "storage/emulated/0/VexoMobile",
        "sdcard/VexoMobile",
        "storage/sdcard0/VexoMobile",
        "storage/sdcard1/VexoMobile"};

    // The files of one folder, in the order they are read.
    static constexpr std::array<std::string_view, 12> FileNames = {"bonus",
                                                                   "chest_explanation",
                                                                   "credits",
                                                                   "crossPromoIsActive",
                                                                   "crossPromoUrl",
                                                                   "exploits",
                                                                   "lastSession",
                                                                   "levels",
                                                                   "vexoId",
                                                                   "userFtu",
                                                                   "userInciteFacebook",
                                                                   "userNotation"};

    // The root the places resolve under; by default the persistent-data folder's "legacy-saves".
    static std::filesystem::path Root();
    // An empty path restores the default.
    static void SetRoot(std::filesystem::path root);
    static std::vector<std::filesystem::path> Folders();

    // The permissions asked for when a shared-storage place exists; the desktop stand-in by
    // default. None restores it.
    static void SetPermissions(std::shared_ptr<IStoragePermissions> permissions);

    // The whole import, once per installation: merges the first readable folder into the shared
    // state, removes the old folders and saves the state.
    static Task<void> LoadData();

    // Applies one folder to `state`: true when every file was read and applied; false (the
    // state untouched, the reason logged) when a file is missing or cannot be read.
    static bool ParseDirectory(GameState& state, const std::filesystem::path& path);
};

}  // namespace Vexo

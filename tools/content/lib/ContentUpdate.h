#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/lib/ContentSources.h"
#include "game/Backend/Endpoints/Content/UiData.h"
#include "game/Backend/Endpoints/Content/UpdateConfig.h"

namespace Vexo::Authoring {

// The sources of a content update (see content/README.md): its own catalogue of worlds, their
// grids and questions in the built-in formats, and the map art of each world.
struct UpdateLayout {
    std::filesystem::path root;

    ContentLayout Content() const { return ContentLayout{root}; }
    // "<world id>.json", the world's art record, and the image files it names.
    std::filesystem::path Art() const { return root / "art"; }
};

// The update's questions are numbered from here, clear of the built-in ones, so that a download
// adds to the built-in pool instead of replacing its questions.
inline constexpr int FirstUpdateQuestionId = 100001;

struct ContentUpdate {
    ContentSet content;                         // the update's worlds, grids and questions
    std::map<std::string, UiData> art;          // by world id
    std::map<std::string, std::string> images;  // file name to bytes, every file the art names
};

// Throws ContentReadError naming the file when a source cannot be read, a world has no art
// record or its art names an image that is not there.
ContentUpdate ReadContentUpdate(const UpdateLayout& layout);

// The update as the content download sends it: every world with its levels, inline grids,
// chest and art, and every question with its number, all of them listed to be taken.
UpdateConfig BuildUpdateConfig(const ContentUpdate& update);

// The check of the built-in content applied to the update, against the questions the player
// will hold once it is merged: the built-in ones and the update's.
std::vector<ContentProblem> CheckContentUpdate(const ContentUpdate& update, const ContentSet& builtIn,
                                               const ContentCheckRules& rules);

// One file of an archive: its name at the archive's top level and its bytes.
struct ArchiveFile {
    std::string name;
    std::string bytes;
};

// "update-config.json" (in the general JSON style the download reads) and the art images.
std::vector<ArchiveFile> BuildUpdateArchive(const ContentUpdate& update);

// Writes the ZIP archive beside `path` and renames it into place, so that a build that stops
// halfway never leaves half an archive. Throws ContentReadError when it cannot.
void WriteZipArchive(const std::filesystem::path& path, const std::vector<ArchiveFile>& files);

}  // namespace Vexo::Authoring

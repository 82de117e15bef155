#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/lib/ContentSources.h"

namespace Vexo::Authoring {

// One asset the tool writes: its file, relative to the catalogue's folder, and the key and type
// name under which the catalogue's index lists it.
struct GeneratedAsset {
    std::filesystem::path relative;
    std::string text;
    std::string key;
    std::string type;
};

// The configuration assets that the content sources become: the catalogue (as the asset and as
// its XML text fallback), the grids, the questions, the texts (each language XML as a text
// asset and the tables prepared from it) and the authored configurations. Grid
// keys are the grid file names; questions are numbered in file order so that each has its own
// Id for downloaded questions to replace.
std::vector<GeneratedAsset> BuildAssets(const ContentLayout& layout, const ContentSet& content);

// Writes each file whose text differs from what is on disk, creating folders as needed, and
// lists the assets in the catalogue's index ("catalog.json"), keeping every other entry as it
// stands. Answers how many files it wrote, the index included. Unchanged files keep their time
// stamps, so the build does not rebuild what depends on them.
int WriteAssets(const std::filesystem::path& assetsRoot, const std::vector<GeneratedAsset>& assets);

}  // namespace Vexo::Authoring

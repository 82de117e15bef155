#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/lib/ContentSources.h"

namespace Vexo::Authoring {

// One file of the asset catalogue, relative to the catalogue's folder.
struct AssetFile {
    std::filesystem::path relative;
    std::string text;
};

// The configuration assets that the content sources become: the catalogue (as the asset and as
// its XML text fallback), the grids, the questions and the two authored configurations. Grid
// keys are the grid file names; questions are numbered in file order so that each has its own
// Id for downloaded questions to replace.
std::vector<AssetFile> BuildAssets(const ContentLayout& layout, const ContentSet& content);

// Writes each file whose text differs from what is on disk, creating folders as needed, and
// answers how many files it wrote. Unchanged files keep their time stamps, so the build does
// not rebuild what depends on them.
int WriteAssets(const std::filesystem::path& assetsRoot, const std::vector<AssetFile>& files);

}  // namespace Vexo::Authoring

#pragma once

#include <filesystem>

namespace Vexo {

// Where downloaded content lives: worlds, cross-promotion, sprites and the content-update state.
class PathUtils {
public:
    // The persistent-data folder joined with "content".
    static std::filesystem::path ContentPath();
};

}  // namespace Vexo

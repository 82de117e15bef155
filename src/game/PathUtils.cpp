/*
 * Only joins path segments: nothing here creates or checks the folder.
 */
#include "game/PathUtils.h"

#include "engine/platform/Paths.h"

namespace Vexo {

std::filesystem::path PathUtils::ContentPath() {
    return Engine::Paths::PersistentDataPath() / "content";
}

}  // namespace Vexo

/*
 * Answers with releaseAppId on every path; the build type only goes into the log line and selects
 * nothing.
 */
#include "game/Facebook/FacebookConfig.h"

#include <fmt/format.h>

#include "game/Configs/BuildTypeUtil.h"
#include "game/Debug.h"

namespace Vexo {

std::string FacebookConfig::AppId() const {
    Debug::Log(fmt::format("[FacebookConfig] buildType={} AppId={}", ToString(BuildTypeUtil::GetBuildType()),
                           releaseAppId));
    return releaseAppId;
}

}  // namespace Vexo

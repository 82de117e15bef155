#pragma once

#include <cstdint>
#include <string_view>

namespace Vexo {

// How a content update ended; the step that ends a run sets it.
enum class UpdateContentResult : std::int32_t {
    // The accumulated state was applied.
    Success = 0,
    // The downloaded file has no bytes: nothing new was published.
    EmptyFile = 1,
    // The update config has no worlds and no questions.
    EmptyConfig = 2,
    DownloadFailure = 101,
    UnpackFailure = 102,
    ParseFailure = 103,
    ApplyFailure = 104,
};

std::string_view ToString(UpdateContentResult result);

}  // namespace Vexo

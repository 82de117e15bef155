#pragma once

#include <optional>

namespace Vexo {

// The promotions fetch of the start-up.
//
// Stand-in: the fetch is not built, so no fetch ever ends: LastResult keeps no value.
class PromosCheckController {
public:
    // The result of the last promotions fetch; no value before the first one has ended.
    static inline std::optional<bool> LastResult;
};

}  // namespace Vexo

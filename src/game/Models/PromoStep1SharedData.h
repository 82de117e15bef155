#pragma once

namespace Vexo {

struct PromoStep1SharedData {
    // Step-1 wins since the bonus offer was last made.
    int LevelsCompleted = 0;
};

}  // namespace Vexo

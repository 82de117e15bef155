#pragma once

namespace Vexo {

class StarsHelper {
public:
    // 0 below 50 %, 1 below 70 %, otherwise 2, or 3 when won with the finishing move.
    static int GetStars(int percent, bool vexo);
};

}  // namespace Vexo

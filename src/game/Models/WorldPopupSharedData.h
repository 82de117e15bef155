#pragma once

namespace Vexo {

// Mission popups due on the next world-map visit.
struct WorldPopupSharedData {
    bool ShowMissionVictory = false;
    bool ShowMissionEnd = false;

    void Reset() {
        ShowMissionVictory = false;
        ShowMissionEnd = false;
    }
};

}  // namespace Vexo

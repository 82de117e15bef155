#pragma once

#include <functional>
#include <memory>

namespace Vexo {

class Universe;
struct Level;
class Grid;
class RuntimeGrid;
class IStep1State;
class IStep2State;

// The hand-off between the world map, the level flow and the level-end popup: what is being
// played and how it is going. A shared object that lives for the whole run.
struct LevelSharedData {
    std::shared_ptr<Universe> CurrentUniverse;
    std::shared_ptr<Level> CurrentLevel;
    std::shared_ptr<Grid> CurrentGrid;
    std::shared_ptr<RuntimeGrid> CurrentRuntimeGrid;
    // The level just finished that had no earlier result; the map reads it on its next visit.
    std::shared_ptr<Level> JustFinishedLevel;
    bool NeedToAutoFocusCameraOnPlayerPortrait = false;
    // Set by the level flow, cleared after use.
    std::function<void()> DisposeGameViews;
    bool PromisedToPayOneQuestion = false;
    bool NeedReplay = false;
    int Score = 0;
    int Percent = 0;
    bool Vexo = false;
    int MissionStep = 0;
    std::shared_ptr<IStep1State> Step1State;
    std::shared_ptr<IStep2State> Step2State;

    int Stars() const;

    // The resets leave JustFinishedLevel, MissionStep, the step states and the flags alone.
    void ResetUniverse();
    void ResetLevel();
    void ResetScore();
};

}  // namespace Vexo

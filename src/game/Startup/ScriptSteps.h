#pragma once

#include <vector>

#include "game/Startup/ScriptRunner.h"

namespace Vexo {

// The steps every script can use (the table ScriptRunner starts with).
std::vector<ScriptRunner::StepType> BuiltInScriptSteps();

}  // namespace Vexo

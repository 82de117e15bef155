#pragma once

namespace Vexo {

enum class LevelType { Unknown = 0, Step1 = 1, Step2 = 2, Mission = 3 };

}  // namespace Vexo

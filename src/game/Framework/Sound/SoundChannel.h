#pragma once

namespace Vexo {

enum class SoundChannel { Sound = 0, Music = 1 };

}  // namespace Vexo

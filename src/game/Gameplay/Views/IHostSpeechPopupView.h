#pragma once

#include <string_view>

#include "game/Gameplay/Views/ISingleButtonView.h"

namespace Vexo {

// The host with the speech bubble; its button moves on to the next line.
class IHostSpeechPopupView : public ISingleButtonView {
public:
    static constexpr std::string_view Name = "HostSpeechPopupView";
};

}  // namespace Vexo

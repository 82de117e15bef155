#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IUrlOpener.h"

namespace Vexo::Testing {

// Keeps the links instead of opening them: nothing is launched by the tests. It answers as
// the desktop opener does: a link outside the allowed schemes is refused and not kept.
class RecordingUrlOpener final : public Engine::IUrlOpener {
public:
    bool Open(std::string_view url) override {
        asked.emplace_back(url);
        if (!IsAllowed(url)) return false;
        if (onOpen) onOpen(url);
        opened.emplace_back(url);
        return true;
    }

    std::vector<std::string> asked;
    std::vector<std::string> opened;
    // Runs as a link opens (a test looks at the state at that moment).
    std::function<void(std::string_view)> onOpen;
};

}  // namespace Vexo::Testing

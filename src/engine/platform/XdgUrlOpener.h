#pragma once

#include "engine/platform/IUrlOpener.h"

namespace Vexo::Engine {

// Opens a link with xdg-open, started directly (no shell reads the link) and not waited for.
class XdgUrlOpener final : public IUrlOpener {
public:
    bool Open(std::string_view url) override;
};

}  // namespace Vexo::Engine

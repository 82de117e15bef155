#pragma once

#include <string_view>

namespace Vexo::Engine {

// Hands a link to the system (browser, mail client, store).
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    // False when the link was refused or could not be handed over.
    virtual bool Open(std::string_view url) = 0;

    // The only links the game opens: https pages, mail, and the two stores' own links.
    // Anything else (file:, javascript:, custom schemes, text with control characters)
    // could make the system run or read something it should not.
    static bool IsAllowed(std::string_view url);
};

}  // namespace Vexo::Engine

#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// The cross-promotion offer of the downloaded package.
struct Crosspromo {
    bool is_active = false;
    // The link opened.
    std::string url;
    std::string text;
    // Image file names inside the package.
    std::string icon;
    std::string image;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("is_active", &Crosspromo::is_active), Engine::Field("url", &Crosspromo::url),
            Engine::Field("text", &Crosspromo::text), Engine::Field("icon", &Crosspromo::icon),
            Engine::Field("image", &Crosspromo::image));
    }
};

}  // namespace Vexo

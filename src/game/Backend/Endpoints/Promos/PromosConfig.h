#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"

namespace Vexo {

// The backend's promotions: shop items replaced by their promotional versions.
struct PromosConfig {
    struct Entry {
        // The id of the shop item to replace.
        std::string original;
        // The id of the replacing item.
        std::string promo;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("original", &Entry::original),
                                   Engine::Field("promo", &Entry::promo));
        }
    };

    std::vector<Entry> packs;
    // The promotion pack is offered.
    bool is_promoted = false;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("packs", &PromosConfig::packs),
                               Engine::Field("is_promoted", &PromosConfig::is_promoted));
    }
};

}  // namespace Vexo

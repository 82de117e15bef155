/*
 * Keeps an item's name, description and price as strings, serves them through the metadata
 * interface and lists them for the engine's field handling.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "engine/data/Fields.h"
#include "game/Framework/Shop/IPurchasable.h"

namespace Vexo {

class PurchasableMetadata final : public IPurchasableMetadata {
public:
    PurchasableMetadata() = default;
    PurchasableMetadata(std::string name, std::string description, std::string price)
        : name(std::move(name)), description(std::move(description)), price(std::move(price)) {}

    std::string name;
    std::string description;
    std::string price;

    // The getters return references into this object, so they hold no longer than it does.
    const std::string& Name() const override { return name; }
    const std::string& Description() const override { return description; }
    const std::string& Price() const override { return price; }

    // The quoted names are written apart from the members, so renaming a member leaves them as
    // they are.
    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("name", &PurchasableMetadata::name),
                               Engine::Field("description", &PurchasableMetadata::description),
                               Engine::Field("price", &PurchasableMetadata::price));
    }
};

}  // namespace Vexo

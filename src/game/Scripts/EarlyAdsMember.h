#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/Scripts/EarlyAdsScript.h"

// What every early ad component shares: its own EarlyAdsScript, made on first use and living
// as long as the component. `ShowAfterLoad`: its interstitials show as soon as they load.
template <class Derived, bool ShowAfterLoad>
class EarlyAdsMember : public Vexo::Engine::ComponentOf<Derived, Vexo::Engine::Component> {
public:
    EarlyAdsScript& Ads() {
        if (!ads_) ads_ = EarlyAdsScript::Create(*this, ShowAfterLoad);
        return *ads_;
    }

protected:
    EarlyAdsMember() = default;
    // A copy gets SDK objects of its own.
    EarlyAdsMember(const EarlyAdsMember& other)
        : Vexo::Engine::ComponentOf<Derived, Vexo::Engine::Component>(other) {}

private:
    std::shared_ptr<EarlyAdsScript> ads_;
};

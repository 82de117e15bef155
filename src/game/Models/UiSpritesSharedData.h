#pragma once

#include <map>
#include <string>

#include "game/Backend/Endpoints/Content/UiData.h"

namespace Vexo {

// The map art of downloaded worlds by world Id, filled from the content-update state when an
// update is applied; the world views look a world's art up here.
struct UiSpritesSharedData {
    std::map<std::string, UiData, std::less<>> Values;
};

}  // namespace Vexo

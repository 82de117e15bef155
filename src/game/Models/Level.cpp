#include "game/Models/Level.h"

#include "engine/text/Parse.h"
#include "game/Framework/Services.h"
#include "game/Grids/IGridsProvider.h"

namespace Vexo {

int Level::LevelNum() const {
    const auto underscore = Id.rfind('_');
    const std::string_view number =
        underscore == std::string::npos ? std::string_view(Id) : std::string_view(Id).substr(underscore + 1);
    return Engine::TryParseInt(number).value_or(0);
}

std::vector<std::shared_ptr<Grid>> Level::GetGrids() const {
    if (GridLinks.empty()) return Grids;
    const auto provider = Services::GetService<IGridsProvider>();
    std::vector<std::shared_ptr<Grid>> grids;
    grids.reserve(GridLinks.size());
    for (const auto& link : GridLinks) grids.push_back(provider->Get(link.Link));
    return grids;
}

LevelType Level::GetLevelType() const {
    if (Type == Step1) return LevelType::Step1;
    if (Type == Step2) return LevelType::Step2;
    if (Type == Mission) return LevelType::Mission;
    return LevelType::Unknown;
}

}  // namespace Vexo

#include "game/Models/GridLink.h"

#include "game/Framework/Services.h"
#include "game/Grids/IGridsProvider.h"

namespace Vexo {

std::shared_ptr<Grid> GridLink::Grid() const {
    return Services::GetService<IGridsProvider>()->Get(Link);
}

}  // namespace Vexo

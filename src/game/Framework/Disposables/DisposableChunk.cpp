#include "game/Framework/Disposables/DisposableChunk.h"

namespace Vexo {

void DisposableChunk::Dispose() {
    // Index walk: an item may add to the chunk while it is disposed.
    for (std::size_t i = 0; i < disposables.size(); ++i) {
        auto dispose = disposables[i];
        dispose();
    }
    disposables.clear();
}

}  // namespace Vexo

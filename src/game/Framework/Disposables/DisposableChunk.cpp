#include "game/Framework/Disposables/DisposableChunk.h"

namespace Vexo {

void DisposableChunk::Dispose() {
    // Index walk: an item may add to the chunk while it is disposed.
    for (std::size_t i = 0; i < disposables_.size(); ++i) {
        auto dispose = disposables_[i];
        dispose();
    }
    disposables_.clear();
}

}  // namespace Vexo

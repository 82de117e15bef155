/*
 * Words an action for messages according to its kind; a Button of index 1 with view "TopView"
 * gives "button 1 of TopView", and without a view "button 1".
 */
#include "support/PlayerAction.h"

namespace Vexo::Testing {

std::string PlayerAction::ToString() const {
    switch (kind) {
        case Kind::Key:
            return "key " + key;
        case Kind::Bonus:
            return "bonus " + BonusTypeName(bonus);
        case Kind::Button:
            return "button " + std::to_string(button) + (view.empty() ? "" : " of " + view);
        case Kind::Swipe:
            return "swipe " + key;
        case Kind::Ok:
            return "OK" + (view.empty() ? std::string() : " of " + view);
    }
    // Reached just for a value outside the enum.
    return {};
}

}  // namespace Vexo::Testing

#pragma once

#include <string>

#include "game/Models/BonusType.h"

namespace Vexo::Testing {

// One input of the scripted player.
struct PlayerAction {
    enum class Kind { Key, Bonus, Button, Ok, Swipe };

    Kind kind = Kind::Ok;
    std::string key;                    // Key: the key's label; Swipe: the word's text
    BonusType bonus = BonusType::None;  // Bonus: the tapped bonus button
    int button = 0;                     // Button: the index of the popup's button
    std::string view;                   // Button, Ok: only this view class answers ("" any)

    static PlayerAction Key(std::string label) { return {Kind::Key, std::move(label), {}, 0, {}}; }
    static PlayerAction Bonus(BonusType type) { return {Kind::Bonus, {}, type, 0, {}}; }
    static PlayerAction Button(int index, std::string view = {}) {
        return {Kind::Button, {}, {}, index, std::move(view)};
    }
    // A swipe along the grid word of that text (its first copy that the swipe may select).
    static PlayerAction Swipe(std::string word) { return {Kind::Swipe, std::move(word), {}, 0, {}}; }
    static PlayerAction Ok(std::string view = {}) { return {Kind::Ok, {}, {}, 0, std::move(view)}; }

    std::string ToString() const;
};

}  // namespace Vexo::Testing

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vexo::Authoring {

// The French word list and the grids meet here: a dictionary word counts for a grid word when
// both fold to the same plain capitals ("Élève" and "ELEVE" are the same word). Letters that
// have no plain form (digits, "ß", Greek...) give none, so such a word can never match.
std::optional<std::string> FoldToPlainCapitals(std::string_view utf8);

// The words of a French text as a spell checker wants them: runs of letters, with apostrophes
// and hyphens kept inside a word ("l'eau", "basse-cour"). Runs holding a digit are dropped.
std::vector<std::string> SplitWords(std::string_view utf8);

// The text the player reads: colour and size mark-up (in both the authored and the converted
// form) and the placeholders the code fills ("_VAL_", "_QUANTITY_") are taken out.
std::string StripMarkupAndPlaceholders(std::string_view text);

}  // namespace Vexo::Authoring

#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace Vexo::Authoring {

// Constants of the code that look like text keys but name no text.
std::set<std::string> NonTextConstants();

// The localisation keys the code asks for: every upper-snake-case literal ("STEP1_GO") in the
// C++ sources under `sourceRoot`, and every "fieldKey" of the view templates under
// `templateRoot` (skipped when it does not exist), less `nonText`.
std::set<std::string> FindTextKeys(const std::filesystem::path& sourceRoot,
                                   const std::filesystem::path& templateRoot,
                                   const std::set<std::string>& nonText);

}  // namespace Vexo::Authoring

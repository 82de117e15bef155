/*
 * Gathers string keys from files on disk by regular expression, without parsing the C++ or the
 * JSON. FindTextKeys runs Collect once over the sources and once over the templates; both passes
 * fill one set, so a key found twice counts once, and the exceptions are taken out last.
 */
#include "content/lib/CodeKeys.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace Vexo::Authoring {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Collect(const std::filesystem::path& root, const std::regex& pattern,
             const std::set<std::string>& extensions, std::set<std::string>& keys) {
    std::error_code error;
    // A missing root, of either kind, adds no keys instead of throwing.
    if (!std::filesystem::is_directory(root, error)) {
        return;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !extensions.contains(entry.path().extension().string())) {
            continue;
        }
        const std::string text = ReadAll(entry.path());
        // Both patterns capture the key in group 1, so this loop serves either of them.
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
            keys.insert((*it)[1].str());
        }
    }
}

}  // namespace

std::set<std::string> NonTextConstants() {
    // The two publication states a content update carries.
    return {"STATUS_PUBLISHED", "STATUS_TEST"};
}

std::set<std::string> FindTextKeys(const std::filesystem::path& sourceRoot,
                                   const std::filesystem::path& templateRoot,
                                   const std::set<std::string>& nonText) {
    // At least one underscore is required: "STEP1_GO" matches but "STEP1" does not, and the quotes
    // must enclose nothing else.
    static const std::regex literal(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re");
    static const std::regex fieldKey(R"re("fieldKey"\s*:\s*"([^"]+)")re");
    std::set<std::string> keys;
    Collect(sourceRoot, literal, {".h", ".cpp", ".inc"}, keys);
    Collect(templateRoot, fieldKey, {".json"}, keys);
    for (const auto& constant : nonText) {
        keys.erase(constant);
    }
    return keys;
}

}  // namespace Vexo::Authoring

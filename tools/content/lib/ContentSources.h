#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/lib/ContentCheck.h"

namespace Vexo::Authoring {

// A source file that cannot be read as what its folder says it is; the message names the file.
class ContentReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The layout of the content folder (see content/README.md).
struct ContentLayout {
    std::filesystem::path root;

    std::filesystem::path AppConfig() const { return root / "app-config.xml"; }
    std::filesystem::path Grids() const { return root / "grids"; }
    std::filesystem::path Questions() const { return root / "questions"; }
    std::filesystem::path Localization() const { return root / "localization"; }
    std::filesystem::path Configs() const { return root / "configs"; }
    std::filesystem::path AllowedWords() const { return root / "allowed-words.txt"; }
    // "<Kind>/<key>.json": one shop item per file, in the folder of its kind.
    std::filesystem::path Shop() const { return root / "shop"; }
};

std::string ReadTextFile(const std::filesystem::path& path);

// Runs `read` and names `source` in whatever error it raises, so that every failure of the tool
// points at the file to mend.
template <class F>
auto ReadingFrom(const std::filesystem::path& source, F&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const ContentReadError&) {
        throw;
    } catch (const std::exception& e) {
        throw ContentReadError(source.string() + ": " + e.what());
    }
}

// One field-style grid per "<key>.json"; the key is the file name without ".json". Files are
// read in name order.
std::map<std::string, std::shared_ptr<Grid>> ReadGrids(const std::filesystem::path& folder);

// "<Language>.xml", named by the language it holds, read by the game's language reader: the
// texts in file order, with their mark-up converted for the rich-text renderer.
LanguageTexts ReadLanguageFile(const std::filesystem::path& file);

// The files of `folder` with one of the extensions, in name order; none when it is missing.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder,
                                           std::initializer_list<const char*> extensions);

}  // namespace Vexo::Authoring

namespace Vexo::Authoring {

// One word a line; blank lines and lines starting with "#" are skipped. None when missing.
std::set<std::string> ReadWordSet(const std::filesystem::path& file);

// The shop catalogue: configs/ShopConfig.json and the items under shop/; none when the content
// has no ShopConfig.json. A folder that names no item kind is an error.
std::shared_ptr<ShopContent> ReadShop(const ContentLayout& layout);

// Everything under the content folder, read as the game will read it once converted.
ContentSet ReadContent(const ContentLayout& layout);

}  // namespace Vexo::Authoring

/*
 * Reads the floor table of a README and checks the quoted includes of a source tree against it: a
 * file may include its own floor or a lower one, and the engine may not include the game.
 * CheckFloors joins ReadFloorTable, ReadIncludes and FloorOf into a list of faults, while
 * FindEngineCycles uses the includes alone to find engine folders that depend on each other. Both
 * take a root folder, so the same code runs on the real sources, where it must find nothing, and
 * on a fixture tree with planted faults. Reports are sorted or built in sorted order, which lets
 * the tests compare whole lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Vexo {
namespace {

namespace fs = std::filesystem;

// One entry of the floor table in game/README.md, as a path under the source root.
struct FloorEntry {
    std::string path;
    // Plain holds a folder with all below it, or a file named with or without its extension.
    // FilesOfFolder holds only the files directly in the folder, FilesOfSubfolders only those at
    // least one folder deeper.
    enum class Kind { Plain, FilesOfFolder, FilesOfSubfolders } kind = Kind::Plain;
    int floor = 0;
};

struct Floor {
    int number = 0;
    std::string name;
};

struct FloorTable {
    std::vector<FloorEntry> entries;
    // The value is the whole first cell, number included, such as "3 providers and services", and
    // is what the fault messages print.
    std::map<int, std::string> names;
};

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Rows "| 3 providers and services | `Grids`, `Backend/Endpoints/*/` | why |": entries under
// src/ are named from there, the others from src/game.
FloorTable ReadFloorTable(const fs::path& readme) {
    FloorTable table;
    std::ifstream in(readme);
    std::string line;
    while (std::getline(in, line)) {
        // Only rows whose first cell starts with a digit count, which passes over the table's
        // heading and separator rows. The length is tested before line[2] is read, and the cast
        // keeps isdigit away from negative char values.
        if (!line.starts_with("| ") || line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[2])))
            continue;
        // The search starts at 1 to pass the opening bar. If no further bar exists, firstBar + 1
        // wraps round to 0, which is still a valid start, and the check below drops the line.
        const auto firstBar = line.find('|', 1);
        const auto secondBar = line.find('|', firstBar + 1);
        if (firstBar == std::string::npos || secondBar == std::string::npos) continue;
        const std::string name = Trim(std::string_view(line).substr(1, firstBar - 1));
        // stoi stops at the first character that is not a digit, so "3 providers and services"
        // gives 3.
        const int floor = std::stoi(name);
        table.names[floor] = name;
        const std::string cell = line.substr(firstBar + 1, secondBar - firstBar - 1);
        // Walks the backtick pairs of the second cell. Moving open to the closing tick makes the
        // next search start after it, so the text between two entries is not taken for an entry.
        for (auto open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
            const auto close = cell.find('`', open + 1);
            if (close == std::string::npos) break;
            std::string path = cell.substr(open + 1, close - open - 1);
            open = close;
            FloorEntry entry;
            entry.floor = floor;
            if (path.ends_with("/*/")) {
                entry.kind = FloorEntry::Kind::FilesOfSubfolders;
                path.resize(path.size() - 3);
            } else if (path.ends_with("/*")) {
                entry.kind = FloorEntry::Kind::FilesOfFolder;
                path.resize(path.size() - 2);
            }
            entry.path = path.starts_with("src/") ? path.substr(4) : "game/" + path;
            table.entries.push_back(std::move(entry));
        }
    }
    return table;
}

// The floor of a path under the source root ("game/Models/Level.h"), by the most specific
// entry that holds it; none when no entry does.
std::optional<Floor> FloorOf(const FloorTable& table, const std::string& path) {
    // The path without its extension lets one entry hold a header and its source: an entry
    // "game/Debug" matches both game/Debug.h and game/Debug.cpp.
    const std::string stem = (fs::path(path).parent_path() / fs::path(path).stem()).generic_string();
    std::size_t bestLength = 0;
    std::optional<Floor> best;
    for (const auto& entry : table.entries) {
        // The added slash keeps an entry "game/Grid" from holding files of "game/Grids/".
        const std::string folder = entry.path + "/";
        const bool inFolder = path.starts_with(folder);
        const bool inSubfolder = inFolder && path.find('/', folder.size()) != std::string::npos;
        bool holds = false;
        switch (entry.kind) {
            case FloorEntry::Kind::Plain:
                holds = inFolder || path == entry.path || stem == entry.path;
                break;
            case FloorEntry::Kind::FilesOfFolder:
                holds = inFolder && !inSubfolder;
                break;
            case FloorEntry::Kind::FilesOfSubfolders:
                holds = inSubfolder;
                break;
        }
        // The longest entry wins, whatever the order of the table. Were both "game/Framework" (14
        // characters) and "game/Framework/GameState" (24) listed, a file in GameState would take
        // the floor of the second. With equal lengths the later entry wins.
        if (holds && (!best || entry.path.size() >= bestLength)) {
            bestLength = entry.path.size();
            // at() finds the name, because ReadFloorTable stores it before it adds any entry of
            // that row.
            best = Floor{entry.floor, table.names.at(entry.floor)};
        }
    }
    return best;
}

struct Include {
    std::string file;  // under the source root
    int line = 0;
    std::string target;  // as written: "game/..." or "engine/..."
};

// The quoted includes of game/ and engine/ in every source of the tree.
std::vector<Include> ReadIncludes(const fs::path& root) {
    std::vector<Include> includes;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        const auto extension = item.path().extension();
        if (!item.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        // generic_string gives forward slashes on every platform, which the prefix tests on
        // "engine/" and "game/" rely on.
        const std::string file = fs::relative(item.path(), root).generic_string();
        std::ifstream in(item.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::string_view rest = text;
            // On a blank line the search returns npos; min turns that into the full length, so the
            // view becomes empty instead of being cut past its end. The same step after '#' and
            // after "include" accepts spacing such as `#  include "game/X.h"`.
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
            if (!rest.starts_with('#')) continue;
            rest.remove_prefix(1);
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
            if (!rest.starts_with("include")) continue;
            rest.remove_prefix(7);
            rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
            if (!rest.starts_with('"')) continue;
            const auto close = rest.find('"', 1);
            if (close == std::string_view::npos) continue;
            const std::string target(rest.substr(1, close - 1));
            if (target.starts_with("game/") || target.starts_with("engine/")) {
                includes.push_back(Include{file, number, target});
            }
        }
    }
    // A directory walk has no specified order, so sorting by file and line makes the reports the
    // same on each run.
    std::sort(includes.begin(), includes.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return includes;
}

std::string Where(const Include& include) {
    return include.file + ":" + std::to_string(include.line);
}

// Every include of the tree under `root` (a source root holding engine/, game/ and main.cpp)
// that goes up a floor of root/game/README.md, or from the engine into the game; a file or a
// target that no entry holds is named too.
std::vector<std::string> CheckFloors(const fs::path& root) {
    const FloorTable table = ReadFloorTable(root / "game" / "README.md");
    std::vector<std::string> faults;
    // An unreadable README or one without table rows ends here with a single fault, instead of
    // naming each file as unplaced.
    if (table.entries.empty()) return {"game/README.md: no floor table"};
    // A set, so that a file with many includes is named once and the names come out in order.
    std::set<std::string> unplaced;
    for (const auto& include : ReadIncludes(root)) {
        // This holds whatever floors the table gives, so it is tested first and the include is not
        // reported a second time.
        if (include.file.starts_with("engine/") && include.target.starts_with("game/")) {
            faults.push_back(Where(include) + ": the engine includes " + include.target);
            continue;
        }
        const auto from = FloorOf(table, include.file);
        const auto to = FloorOf(table, include.target);
        if (!from) {
            unplaced.insert(include.file);
        } else if (!to) {
            // Only a higher target is a fault: floor 2 including floor 5 is reported, while 5
            // including 2 or 2 including 2 passes.
            faults.push_back(Where(include) + ": includes " + include.target + ", which no floor holds");
        } else if (to->number > from->number) {
            faults.push_back(Where(include) + ": floor " + from->name + " includes " + include.target +
                             " of floor " + to->name);
        }
    }
    for (const auto& file : unplaced) faults.push_back(file + ": no floor holds it");
    return faults;
}

// The groups of engine folders (engine/<folder>/...) that include each other, each named with
// the includes that close it.
std::vector<std::string> FindEngineCycles(const fs::path& root) {
    // 7 is the length of "engine/". For "engine/scene/Sprite.h" the next slash is at 12, which
    // gives the five characters "scene"; a file directly in engine/ gives an empty name.
    const auto folderOf = [](const std::string& path) {
        const auto slash = path.find('/', 7);
        return slash == std::string::npos ? std::string() : path.substr(7, slash - 7);
    };
    std::map<std::string, std::map<std::string, std::string>> edges;  // from -> to -> example
    for (const auto& include : ReadIncludes(root)) {
        if (!include.file.starts_with("engine/") || !include.target.starts_with("engine/")) continue;
        const std::string from = folderOf(include.file);
        const std::string to = folderOf(include.target);
        // Includes within one folder are left out, and the first include found for each pair is
        // kept as its example. As the includes are sorted, that is the lowest file and line.
        if (from != to && !edges[from].contains(to)) edges[from][to] = Where(include);
    }
    // Tarjan's strongly connected components over the folder graph.
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::set<std::string>> groups;
    int next = 0;
    // With render and scene including each other, render gets index 0 and scene 1. Scene sees
    // render on the stack, so its low drops to 0 and it returns without closing a group. Back in
    // render, low and index are both 0, and scene and render are popped together.
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        index[folder] = low[folder] = next++;
        stack.push_back(folder);
        onStack.insert(folder);
        // edges[folder] adds an empty entry for a folder that includes no other. The recursion may
        // do so while outer calls are still looping, which std::map allows, since inserting leaves
        // its iterators and references valid.
        for (const auto& [to, example] : edges[folder]) {
            if (!index.contains(to)) {
                visit(to);
                low[folder] = std::min(low[folder], low[to]);
            } else if (onStack.contains(to)) {
                low[folder] = std::min(low[folder], index[to]);
            }
        }
        if (low[folder] != index[folder]) return;
        std::set<std::string> group;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            group.insert(member);
        } while (member != folder);
        // A group of one is a folder outside any cycle, since includes within a folder were never
        // made edges.
        if (group.size() > 1) groups.push_back(std::move(group));
    };
    // The names are copied first because visit can add keys to edges, and the loop should not walk
    // a map that is growing.
    std::vector<std::string> folders;
    for (const auto& [from, targets] : edges) folders.push_back(from);
    for (const auto& folder : folders) {
        if (!index.contains(folder)) visit(folder);
    }
    std::vector<std::string> cycles;
    for (const auto& group : groups) {
        std::ostringstream text;
        text << "engine folders include each other:";
        for (const auto& from : group) {
            for (const auto& [to, example] : edges[from]) {
                // Includes that leave the group are not part of the cycle and are not printed.
                if (group.contains(to)) text << " " << from << " -> " << to << " (" << example << ");";
            }
        }
        cycles.push_back(text.str());
    }
    std::sort(cycles.begin(), cycles.end());
    return cycles;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

const fs::path SourceRoot = fs::path(VEXO_SOURCE_DIR) / "src";
// The fixture is a source root of its own, with its own game/README.md and so its own floor table.
const fs::path FixtureRoot = fs::path(VEXO_SOURCE_DIR) / "tests" / "fixtures" / "floors" / "src";

TEST(FloorsTest, EveryIncludeOfTheSourcesStaysOnItsFloorOrGoesDown) {
    const auto faults = CheckFloors(SourceRoot);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(FloorsTest, EngineFoldersHaveNoCycle) {
    const auto cycles = FindEngineCycles(SourceRoot);
    EXPECT_TRUE(cycles.empty()) << Lines(cycles);
}

TEST(FloorsTest, ThePlantedFaultsOfTheFixtureTreeAreReportedAndNothingElse) {
    // The whole list is compared, so an extra fault fails the test as much as a lost one. The
    // order follows the sorted includes, "engine/" before "game/".
    EXPECT_EQ(CheckFloors(FixtureRoot),
              (std::vector<std::string>{
                  "engine/scene/Sprite.h:4: the engine includes game/Models/Level.h",
                  "game/Models/Level.h:4: floor 2 records includes game/UI/LevelView.h of floor 5 screens",
              }));
    EXPECT_EQ(FindEngineCycles(FixtureRoot),
              (std::vector<std::string>{
                  "engine folders include each other: render -> scene "
                  "(engine/render/Renderer.h:3); scene -> render (engine/scene/Sprite.h:3);"}));
}

TEST(FloorsTest, TheMostSpecificEntryPlacesAFile) {
    // This reads the README of the real sources, so moving one of the files below to another floor
    // there means changing its number here.
    const FloorTable table = ReadFloorTable(SourceRoot / "game" / "README.md");
    struct Case {
        const char* path;
        int floor;
    };
    for (const Case& c :
         std::vector<Case>{{"engine/ui/Text.h", 0},
                           {"game/Framework/Services.h", 1},
                           {"game/Framework/Pooling/ISpawner.h", 1},
                           {"game/Debug.cpp", 1},
                           {"game/Backend/Endpoints/Saves/SyncData.h", 2},
                           {"game/Backend/Endpoints/Content/UpdateConfigStateProvider.cpp", 3},
                           {"game/Backend/Backend.h", 3},
                           {"game/Framework/GameState/GameStateProvider.h", 3},
                           {"game/Gameplay/IGameplayStatesService.h", 4},
                           {"game/UI/Modules/AchievementsModule.h", 5},
                           {"game/Startup.cpp", 6},
                           {"main.cpp", 6}}) {
        const auto floor = FloorOf(table, c.path);
        ASSERT_TRUE(floor) << c.path;
        EXPECT_EQ(floor->number, c.floor) << c.path;
    }
    // No entry may hold all of game/Framework or game, or these two would be placed. A new folder
    // or file has to be added to the table by hand.
    EXPECT_FALSE(FloorOf(table, "game/Framework/Unknown/Thing.h"));
    EXPECT_FALSE(FloorOf(table, "game/Stray.h"));
}

}  // namespace
}  // namespace Vexo

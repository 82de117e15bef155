// The content tool: checks the game's content sources and converts them into the asset
// catalogue. The build runs "content build", so the shipped assets are never stale and never
// hold content that fails the check.
//
//   content check [options]
//   content build [options]
//   content update [options]    checks the content update and writes its archive
//
// Options (defaults in brackets):
//   --content DIR     the content sources [<source tree>/content]
//   --assets DIR      the asset catalogue to write [<source tree>/assets]
//   --code DIR        the game's sources, searched for text keys [<source tree>/src/game]
//   --word-list FILE  the French word list [/usr/share/dict/french]
//   --aff FILE, --dic FILE  the hunspell dictionary [/usr/share/hunspell/fr_FR.*]
//
// Exit status: 0 when the content passes, 1 when the check found problems, 2 when the
// sources or the dictionaries cannot be read.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/lib/CodeKeys.h"
#include "content/lib/ContentAssets.h"
#include "content/lib/ContentCheck.h"
#include "content/lib/ContentSources.h"
#include "content/lib/ContentUpdate.h"
#include "content/lib/Dictionaries.h"
#include "content/lib/ShippedRules.h"
#include "engine/log/Log.h"

namespace {

using namespace Vexo::Authoring;

int Usage() {
    std::fprintf(stderr,
                 "usage: content check|build|update [--content DIR] [--assets DIR] [--code DIR] "
                 "[--word-list FILE] [--aff FILE] [--dic FILE] [--update DIR] [--archive FILE]\n");
    return 2;
}

bool Passes(const std::vector<ContentProblem>& problems, const std::filesystem::path& root) {
    for (const auto& problem : problems) {
        std::fprintf(stderr, "[content] %s\n", problem.ToString().c_str());
    }
    if (!problems.empty()) {
        std::fprintf(stderr, "[content] %zu problem(s) in %s; nothing written\n", problems.size(),
                     root.string().c_str());
    }
    return problems.empty();
}

int WriteUpdate(const ContentSet& builtIn, const ContentCheckRules& rules,
                const std::map<std::string, std::filesystem::path>& options) {
    const UpdateLayout layout{options.at("--update")};
    const ContentUpdate update = ReadContentUpdate(layout);
    if (!Passes(CheckContentUpdate(update, builtIn, rules), layout.root)) {
        return 1;
    }
    const auto& archive = options.at("--archive");
    WriteZipArchive(archive, BuildUpdateArchive(update));
    std::printf("[content] update: %zu world(s), %zu grids, %zu questions written to %s\n",
                update.content.appConfig->Worlds.size(), update.content.grids.size(),
                update.content.questions.size(), archive.string().c_str());
    return 0;
}

int Run(const std::string& command, const std::map<std::string, std::filesystem::path>& options) {
    const ContentLayout layout{options.at("--content")};
    const ContentSet content = ReadContent(layout);

    const ShippedRules shipped({options.at("--word-list"), options.at("--aff"), options.at("--dic"),
                                layout.AllowedWords(), options.at("--code"), options.at("--assets")});
    const ContentCheckRules& rules = shipped.Rules();
    if (command == "update") {
        return WriteUpdate(content, rules, options);
    }
    const auto problems = CheckContent(content, rules);
    if (!Passes(problems, layout.root)) {
        return 1;
    }
    std::printf("[content] %zu grids, %zu questions, %zu language file(s): the check passes\n",
                content.grids.size(), content.questions.size(), content.languages.size());
    if (command == "build") {
        const int written = WriteAssets(options.at("--assets"), BuildAssets(layout, content));
        std::printf("[content] %d asset file(s) written to %s\n", written,
                    options.at("--assets").string().c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string command = argv[1];
    if (command != "check" && command != "build" && command != "update") {
        return Usage();
    }
    const std::filesystem::path source = VEXO_SOURCE_DIR;
    std::map<std::string, std::filesystem::path> options{
        {"--content", source / "content"},           {"--assets", source / "assets"},
        {"--code", source / "src" / "game"},         {"--word-list", FoldedWordList::DefaultPath},
        {"--aff", HunspellChecker::DefaultAffix},    {"--dic", HunspellChecker::DefaultDictionary},
        {"--update", source / "content" / "update"}, {"--archive", "content-update.zip"},
    };
    for (int i = 2; i < argc; i += 2) {
        if (!options.contains(argv[i]) || i + 1 >= argc) {
            return Usage();
        }
        options[argv[i]] = argv[i + 1];
    }
    // The converters narrate every text they convert; a build wants only what went wrong.
    Vexo::Engine::Log::SetSink([](const Vexo::Engine::LogRecord& record) {
        if (record.level != Vexo::Engine::LogLevel::Info) {
            std::fprintf(stderr, "%s\n", record.text.c_str());
        }
    });
    try {
        return Run(command, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[content] %s\n", e.what());
        return 2;
    }
}

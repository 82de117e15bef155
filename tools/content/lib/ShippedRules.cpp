/*
 * Loads the word list and the spell checker, then points the rules at both, so a reference to the
 * rules is good only while the object holding all three lives.
 */
#include "content/lib/ShippedRules.h"

#include "content/lib/CodeKeys.h"
#include "content/lib/ContentSources.h"

namespace Vexo::Authoring {

ShippedRules::ShippedRules(const Sources& sources)
    : words_(FoldedWordList::Load(sources.wordList)), speller_(sources.affix, sources.dictionary) {
    rules_.gridWords = &words_;
    rules_.spelling = &speller_;
    if (!sources.allowedWords.empty()) {
        rules_.allowedWords = ReadWordSet(sources.allowedWords);
    }
    if (!sources.code.empty()) {
        rules_.codeKeys = FindTextKeys(sources.code, sources.templates, NonTextConstants());
    }
}

}  // namespace Vexo::Authoring

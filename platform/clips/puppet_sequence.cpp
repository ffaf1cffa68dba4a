/*
 * Finds a word anywhere in a sequence's name, lowering only the name's letters, so the words
 * sought must be lower case.
 */
#include "platform/clips/puppet_sequence.h"

#include <algorithm>
#include <cctype>

namespace Platform {

bool PuppetSequence::LoopsByName(std::string_view name) {
    const auto holds = [name](std::string_view word) {
        return !std::ranges::search(name, word, {}, [](unsigned char letter) { return std::tolower(letter); }).empty();
    };
    return holds("loop") || holds("idle");
}

}  // namespace Platform

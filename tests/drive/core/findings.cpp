/*
 * Prints and flushes each finding with a new key at once, so that it can be read even if the run
 * dies before `Verdict` lists them all.
 */
#include "tests/drive/core/findings.h"

#include <cstdio>

#include <fmt/ranges.h>

#include "tests/drive/core/words.h"

namespace Drive {

bool Findings::Tell(const std::string& key, const std::string& line) {
    if (!keys.insert(key).second) return false;
    fmt::print("{}\n", line);
    std::fflush(stdout);
    lines.push_back(line);
    return true;
}

void Findings::Verdict(std::string_view what) const {
    if (lines.empty()) return;
    throw Failure("{} things {}:\n  {}", lines.size(), what, fmt::join(lines, "\n  "));
}

}  // namespace Drive

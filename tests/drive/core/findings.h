#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

// What a watch over a whole run finds: each finding is told as it is found, once, and the run fails at its end.

namespace Drive {

class Findings {
public:
    /// Prints `line` and keeps it, unless a finding of this `key` was told before; says whether it was told now.
    bool Tell(const std::string& key, const std::string& line);
    /// Throws a `Failure` that counts what was found, as "N things WHAT", and lists it.
    void Verdict(std::string_view what) const;

    std::size_t size() const { return lines.size(); }

private:
    std::set<std::string> keys;
    std::vector<std::string> lines;
};

}  // namespace Drive

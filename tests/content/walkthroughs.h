#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick {

/// The chapters that have a walkthrough of their own, by name and in order of name. The whole game and the menus
/// repeat the chapters' own scripts.
inline std::vector<std::string> WalkedChapters() {
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator("tests/walkthroughs")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".txt" && name != "game" && !name.starts_with("menus")) levels.push_back(name);
    }
    std::ranges::sort(levels);
    return levels;
}

}  // namespace Tarnwick

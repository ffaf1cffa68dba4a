#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// The typefaces installed on the system, as the desktop's font matching sees them: its font folders, and whatever
/// the player's own font settings add or leave out.
class SystemFonts {
public:
    struct Match {
        std::filesystem::path file;
        int index = 0;
        std::string name;  ///< "DejaVu Sans Bold"
    };

    SystemFonts();
    ~SystemFonts();

    /// The installed file that is `file` within one of the font folders; empty when there is none.
    std::filesystem::path Find(const std::filesystem::path& file) const;
    /// The typeface that the desktop draws the character with where the game's own are missing: a bold one without
    /// serifs, as near as there is. None when no typeface has the character.
    std::optional<Match> Covering(char32_t character) const;

private:
    struct Installed;

    std::unique_ptr<Installed> installed;
};

}  // namespace Platform

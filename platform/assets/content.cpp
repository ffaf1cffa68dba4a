/*
 * Maps names within the game's data to files on disk. Names pass through `Confined` first; an
 * authored file in the overlay folder then hides the one of the same name in the content folder.
 */
#include "platform/assets/content.h"

#include <set>

#include "platform/core/engine.h"

namespace Platform::Content {
namespace {

namespace fs = std::filesystem;

// Normalizing folds the inner steps, so a `..` that would climb out ends up in front: `a/../b`
// becomes `b` and passes, `a/../../b` becomes `../b` and throws.
fs::path Confined(std::string_view relative) {
    fs::path path = fs::path(relative).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == ".." || relative.find('\0') != std::string_view::npos) {
        throw ContentError("\"" + std::string(relative) + "\" is no path within the content folder");
    }
    return path;
}

// A check that itself fails counts as absent and does not throw.
bool OnDisk(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

fs::path Path(std::string_view relative) {
    const fs::path path = Confined(relative);
    const EngineOptions& options = Engine::options();
    if (!options.overlayDir.empty() && OnDisk(options.overlayDir / path)) return options.overlayDir / path;
    return options.contentDir / path;
}

fs::path BakedPath(std::string_view relative) {
    return Engine::options().bakedDir / Confined(relative);
}

bool Exists(std::string_view relative) {
    return OnDisk(Path(relative));
}

std::vector<std::string> List(std::string_view folder) {
    // The set sorts the names and keeps one where both folders have the file.
    std::set<std::string> names;
    for (const fs::path& root : {Engine::options().overlayDir, Engine::options().contentDir}) {
        const fs::path top = root / Confined(folder);
        if (root.empty() || !OnDisk(top)) continue;
        for (const fs::path& file : fs::recursive_directory_iterator(top)) {
            if (file.extension() == ".yaml") names.insert(file.lexically_relative(top).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace Platform::Content

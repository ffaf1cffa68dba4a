// The one file that knows how this program's data is laid out around it.

#include <system_error>

#include "platform/core/application.h"
#include "platform/core/engine.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

/// The folder that holds `content` and `baked`. An installed program finds it at the same place relative to itself
/// wherever it was installed; in its build folder the program keeps them beside itself.
const fs::path& DataRoot() {
    static const fs::path root = [] {
        std::error_code ignored;
        const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        const fs::path installed = (folder / VESK_INSTALLED_DATA_DIR).lexically_normal();
        return fs::is_directory(installed / "content", ignored) ? installed : folder;
    }();
    return root;
}

}  // namespace

std::string Application::version() {
    return VESK_VERSION;
}
fs::path EngineOptions::DefaultContentDir() {
    return DataRoot() / "content";
}
fs::path EngineOptions::DefaultBakedDir() {
    return DataRoot() / "baked";
}

}  // namespace Platform

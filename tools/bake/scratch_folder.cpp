/*
 * Creates a uniquely named folder and removes it on destruction.
 */
#include "tools/bake/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Bake {

ScratchFolder::ScratchFolder(const std::filesystem::path& parent) {
    std::filesystem::create_directories(parent);
    std::string name = (std::filesystem::absolute(parent) / "baking-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so `name` is the real path afterwards.
    if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
    folder = name;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so removal errors are dropped.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace Bake

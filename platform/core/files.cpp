#include "platform/core/files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Files {
namespace {

/// An open file or folder. Every failure names it.
class Descriptor {
public:
    Descriptor(std::filesystem::path path, int flags) : path(std::move(path)) {
        constexpr mode_t kReadWrite = 0666;
        number = Check(open(this->path.c_str(), flags | O_CLOEXEC, kReadWrite));
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    std::string ReadAll() const {
        std::string contents;
        std::array<char, 1 << 16> block;
        while (const auto count = Check(read(number, block.data(), block.size()))) contents.append(block.data(), count);
        return contents;
    }

    void WriteAll(std::string_view contents) const {
        while (!contents.empty()) contents.remove_prefix(Check(write(number, contents.data(), contents.size())));
    }

    void Sync() const { Check(fsync(number)); }

    /// Gives the file the permission bits of another one, when that is there.
    void TakeBitsOf(const std::filesystem::path& other) const {
        struct stat there{};
        if (stat(other.c_str(), &there) == 0) Check(fchmod(number, there.st_mode & ALLPERMS));
    }

private:
    template <class Result>
    Result Check(Result result) const {
        if (result < 0) throw std::system_error(errno, std::generic_category(), path.string());
        return result;
    }

    std::filesystem::path path;
    int number = -1;
};

/// The file that `file` names, through every symbolic link on the way. A link that leads nowhere names the file it
/// would lead to, which writing makes.
std::filesystem::path ThroughLinks(std::filesystem::path file) {
    constexpr int kMostLinks = 40;  // as many as the system follows itself
    file = std::filesystem::absolute(file);
    for (int hop = 0; std::filesystem::is_symlink(file); ++hop) {
        if (hop == kMostLinks) throw std::system_error(ELOOP, std::generic_category(), file.string());
        file = file.parent_path() / std::filesystem::read_symlink(file);
    }
    return file;
}

}  // namespace

std::string Read(const std::filesystem::path& file) {
    return Descriptor(file, O_RDONLY).ReadAll();
}

void Replace(const std::filesystem::path& file, std::string_view contents) {
    const auto target = ThroughLinks(file);
    const auto folderPath = target.parent_path();
    std::filesystem::create_directories(folderPath);
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);

    const auto draftPath = std::filesystem::path(target).concat(".new");
    try {
        const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
        // A file that its owner made read-only, or kept to themselves, stays so when written anew.
        draft.TakeBitsOf(target);
        draft.WriteAll(contents);
        draft.Sync();
        std::filesystem::rename(draftPath, target);
    } catch (const std::system_error&) {
        unlink(draftPath.c_str());
        throw;
    }
    folder.Sync();
}

void Append(const std::filesystem::path& file, std::string_view contents) {
    Descriptor(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(contents);
}

FolderHold::FolderHold(const std::filesystem::path& folder) : folder_(folder) {
    if (!Take()) {
        throw std::runtime_error(
            fmt::format("{} is in use by another copy, and only one may use it at a time", folder.string()));
    }
}

FolderHold::~FolderHold() {
    if (number >= 0) close(number);
}

bool FolderHold::Take() {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // The lock goes with the descriptor, so a program that is killed lets go of the folder at once. A folder that
    // cannot be opened is not held: what is written there fails, and says so, in its own time.
    const int opened = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened >= 0 && flock(opened, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(opened);
        return false;
    }
    if (number >= 0) close(number);
    number = opened;
    return true;
}

bool FolderHold::moved() const {
    struct stat held{};
    struct stat there{};
    if (number < 0) return false;  // nothing was held
    return fstat(number, &held) != 0 || stat(folder_.c_str(), &there) != 0 || held.st_dev != there.st_dev ||
           held.st_ino != there.st_ino;
}

FolderHold::State FolderHold::Keep() {
    if (!moved()) return State::Held;
    return Take() ? State::TakenAgain : State::Lost;
}

}  // namespace Platform::Files

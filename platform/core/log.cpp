#include "platform/core/log.h"

#include <cerrno>
#include <mutex>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Log {
namespace {

spdlog::level::level_enum ToLibrary(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}

/// Writes each line as it comes, with nothing kept back, so that a run that is killed or hung up on loses none.
class FileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    explicit FileSink(int number) : number(number) {}
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    ~FileSink() override { close(number); }

    /// Whether the file is still the one at `file`, and not deleted or moved away.
    bool IsAt(const std::filesystem::path& file) const {
        struct stat open{};
        struct stat there{};
        return fstat(number, &open) == 0 && stat(file.c_str(), &there) == 0 && open.st_dev == there.st_dev &&
               open.st_ino == there.st_ino;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        std::string_view rest(line.data(), line.size());
        while (!rest.empty()) {
            const ssize_t written = write(number, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;  // A full disk is reported by the saves, once.
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    void flush_() override {}

private:
    int number;
};

/// Opens the log to add to it, after emptying it when `afresh`. Anything but a plain file is refused: a named pipe,
/// say, would hold the game until something read it, and so is opened without waiting and let go.
int OpenFile(const std::filesystem::path& file, bool afresh) {
    const auto refuse = [&file] { return std::runtime_error(file.string() + " is not a plain file"); };
    struct stat status{};
    if (stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) throw refuse();
    constexpr mode_t kReadWrite = 0666;
    const int number =
        open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kReadWrite);
    if (number < 0) throw std::system_error(errno, std::generic_category(), file.string());
    if (fstat(number, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(number);
        throw refuse();
    }
    if (afresh && ftruncate(number, 0) != 0) {
        const int error = errno;
        close(number);
        throw std::system_error(error, std::generic_category(), file.string());
    }
    fcntl(number, F_SETFL, O_APPEND);
    return number;
}

struct Outputs {
    Outputs() {
        console.set_pattern("%l: %v");
        console.set_level(spdlog::level::warn);
    }

    std::recursive_mutex mutex;
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::unique_ptr<spdlog::logger> file;
    std::filesystem::path path;
    std::shared_ptr<FileSink> sink;
    std::vector<const Listener::Handler*> listeners;
};

Outputs& outputs() {
    static Outputs outputs;
    return outputs;
}

/// The log of the run before, which may have ended in a crash, is kept beside the new one as NAME.previous.log.
void KeepPrevious(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) == 0 || error) return;  // a run that said nothing leaves the older log
    auto previous = file;
    previous.replace_extension(".previous" + file.extension().string());
    std::filesystem::rename(file, previous, error);
}

/// Starts writing to `file`, or says on the console why it cannot.
void Open(const std::filesystem::path& file, bool afresh) {
    Outputs& out = outputs();
    out.file.reset();
    out.sink.reset();
    try {
        out.sink = std::make_shared<FileSink>(OpenFile(file, afresh));
        out.file = std::make_unique<spdlog::logger>("file", out.sink);
        out.file->set_pattern("%T.%e %l: %v");
    } catch (const std::runtime_error& error) {
        out.sink.reset();
        Warning("There will be no log file: {}", error.what());
    }
}

}  // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().console.log(ToLibrary(level), message);
    if (outputs().file) outputs().file->log(ToLibrary(level), message);
    for (const auto* listener : outputs().listeners) (*listener)(level, message);
}

void WriteToFile(Level level, std::string_view message) {
    const std::scoped_lock lock(outputs().mutex);
    if (outputs().file) outputs().file->log(ToLibrary(level), message);
}

void SetConsoleLevel(Level level) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().console.set_level(ToLibrary(level));
}

void SetFile(const std::filesystem::path& file) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().file.reset();
    outputs().sink.reset();
    outputs().path = file;
    if (file.empty()) return;
    KeepPrevious(file);
    Open(file, true);
}

void KeepFile() {
    const std::scoped_lock lock(outputs().mutex);
    Outputs& out = outputs();
    if (out.path.empty() || (out.sink && out.sink->IsAt(out.path))) return;
    Open(out.path, false);
}

Listener::Listener(Handler handler) : handler(std::move(handler)) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().listeners.push_back(&this->handler);
}

Listener::~Listener() {
    const std::scoped_lock lock(outputs().mutex);
    std::erase(outputs().listeners, &handler);
}

}  // namespace Platform::Log

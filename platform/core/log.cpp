#include "platform/core/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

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

struct Outputs {
    Outputs() {
        console.set_pattern("%l: %v");
        console.set_level(spdlog::level::warn);
    }

    std::recursive_mutex mutex;
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::unique_ptr<spdlog::logger> file;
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

}  // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().console.log(ToLibrary(level), message);
    if (outputs().file) outputs().file->log(ToLibrary(level), message);
    for (const auto* listener : outputs().listeners) (*listener)(level, message);
}

void SetConsoleLevel(Level level) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().console.set_level(ToLibrary(level));
}

void SetFile(const std::filesystem::path& file) {
    const std::scoped_lock lock(outputs().mutex);
    outputs().file.reset();
    if (file.empty()) return;
    KeepPrevious(file);
    try {
        constexpr bool kTruncate = true;
        auto logger = std::make_unique<spdlog::logger>(
            "file", std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), kTruncate));
        logger->set_pattern("%T.%e %l: %v");
        logger->flush_on(spdlog::level::warn);
        logger->set_error_handler([](const std::string&) {});  // A full disk is reported by the saves, once.
        outputs().file = std::move(logger);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("There will be no log file: {}", error.what());
    }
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

#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The engine's log. Safe to use from any thread.
namespace Platform::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// To the log file alone, for what the caller is about to tell the user itself.
void WriteToFile(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The least level that is printed; warnings by default. The log file gets every line.
void SetConsoleLevel(Level level);
/// Starts the file afresh. The one it replaces is kept as NAME.previous.log, unless it is empty. Anything there that
/// is not a plain file, such as a named pipe, is left alone, and the log goes to the console alone.
void SetFile(const std::filesystem::path& file);
/// Begins the file again where it was, when it has been deleted or moved away since.
void KeepFile();

/// Hears every line for as long as it lives. It is called on the thread that logs, one call at a time.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler handler);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Handler handler;
};

}  // namespace Platform::Log

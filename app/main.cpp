/*
 * Turns the command line into engine options, checks that there is a data folder, then builds the
 * engine, pumps frames until the boot scene has loaded and hands control to the main loop. The
 * exit status is EXIT_FAILURE when no data folder is known, when the boot scene fails to load, or
 * when a std::exception escapes.
 */
#include <csignal>
#include <exception>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"

using namespace Platform;

namespace {

/// A closed terminal, or a desktop's session that ends, asks the game to quit as a shutdown does. A hang-up that was
/// to be ignored, as under nohup, still is.
void QuitOnHangUp() {
    struct sigaction action{};
    if (sigaction(SIGHUP, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
    // The query above filled this with the present disposition, so it is cleared to keep old flags
    // out of the new one.
    action = {};
    // raise may be called from within a signal handler, so this does no more than pass the hang-up
    // on as SIGTERM.
    action.sa_handler = [](int) { std::raise(SIGTERM); };
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) try {
    constexpr int kBootScene = 0;
    const std::map<std::string, Log::Level> levels{
        {"info", Log::Level::Info}, {"warning", Log::Level::Warning}, {"error", Log::Level::Error}};

    EngineOptions options;
    // Set before parsing, so that the default stands unless --data-dir overwrites it.
    options.dataDir = EngineOptions::DefaultDataDir();
    std::string level = "warning";

    CLI::App commandLine("Vesk: two children follow a kite through one long night.", "vesk");
    commandLine.add_option("--data-dir", options.dataDir, "Where saves, settings and the log are kept")
        ->type_name("DIR");
    commandLine.add_option("--content", options.contentDir, "Where the game's scenes and settings are")
        ->type_name("DIR");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add_option("--log-level", level, "The least that is printed")->check(CLI::IsMember(levels));
    commandLine.set_version_flag("--version", "Vesk " + Application::version());
    // Returns from main by itself for --help, --version and bad arguments, before any engine
    // exists.
    CLI11_PARSE(commandLine, argc, argv);
    // at cannot throw here: level is either the default "warning" or a key that IsMember has let
    // through.
    Log::SetConsoleLevel(levels.at(level));
    if (options.dataDir.empty()) {
        Log::Error("There is no home folder to keep the game's progress in: name a folder with --data-dir DIR");
        return EXIT_FAILURE;
    }
    QuitOnHangUp();

    Engine engine(options);
    const auto boot = Scenes::Load(kBootScene);
    while (!boot->done()) engine.Frame();
    if (boot->failed()) return EXIT_FAILURE;
    engine.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}

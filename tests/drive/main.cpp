/*
 * Runs one script against the game and turns the outcome into an exit code. The command line fills
 * the engine's options, a driver is built from them, the watches attach to it, and then the script
 * runs and the game quits. Watches have to exist before the script starts, and the cover and
 * restore watches are asked for their verdicts after quitting. Failures travel as exceptions up to
 * `main`, which prints them, so the destructors on the way still remove the temporary folder.
 */
#include <cstdlib>
#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/render/screen.h"
#include "tests/drive/core/answers.h"
#include "tests/drive/core/cover.h"
#include "tests/drive/core/drags.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/lessons.h"
#include "tests/drive/core/other_side.h"
#include "tests/drive/core/restore.h"

namespace Drive {
namespace {

/// A data folder that is gone when the run ends.
struct ScratchFolder {
    ScratchFolder() {
        // `mkdtemp` overwrites the six X's in place, so the name must be a writable string and is
        // kept as the path only afterwards.
        std::string name = std::filesystem::temp_directory_path() / "vesk-drive-XXXXXX";
        if (!mkdtemp(name.data())) throw Failure("cannot make a temporary data folder");
        path = name;
    }
    // A copy's destructor would delete the folder while the first owner still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code `remove_all` reports trouble without throwing a filesystem error,
        // which would end the process if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

void ReadSize(const std::string& text, EngineOptions& options) {
    std::istringstream stream(text);
    char by = 0;
    stream >> options.width >> by >> options.height;
    // `1280x720` reads as 1280, x and 720 and ends there. In `1280x720p` the p is left over, so
    // the end is not reached and the size is refused, as it is for a zero or negative side.
    if (!stream || !stream.eof() || by != 'x' || options.width <= 0 || options.height <= 0) {
        throw Failure("--size wants a width and a height, such as 1280x720");
    }
}

int Run(int argc, char** argv) {
    const std::map<std::string, Log::Level> levels{
        {"info", Log::Level::Info}, {"warning", Log::Level::Warning}, {"error", Log::Level::Error}};

    EngineOptions options = Driver::Options();
    std::uint32_t seed = 1;
    std::string input = "touch";
    std::string size = "1280x720";
    std::string level = "warning";
    std::filesystem::path script;
    bool everyPicture = false;
    bool cover = false;
    bool restore = false;
    bool otherSide = false;
    std::filesystem::path coverShots;

    CLI::App commandLine("Plays Vesk from a script, with no display and as fast as it can.", "vesk-drive");
    // Given as a function, so the list of commands is put together when the help is printed.
    commandLine.footer([] { return DescribeCommands(); });
    commandLine.add_option("--data-dir", options.dataDir, "Saves and settings; an empty temporary folder if left out")
        ->type_name("DIR");
    commandLine.add_option("--content", options.contentDir, "The game's scenes and settings")->type_name("DIR");
    commandLine.add_option("--overlay", options.overlayDir, "Content that is searched first")->type_name("DIR");
    commandLine.add_option("--input", input, "What the player holds")
        ->check(CLI::IsMember({"touch", "mouse", "pad", "keyboard"}));
    commandLine.add_option("--size", size, "The screen, in pixels")->type_name("WxH");
    commandLine.add_option("--seed", seed, "For the game's random numbers and the monkey's");
    commandLine.add_option("--fps", options.simulatedFrameRate, "Frames a second")->check(CLI::Range(10, 240));
    commandLine.add_option("--log-level", level, "The least that is printed")->check(CLI::IsMember(levels));
    commandLine.add_flag("--every-picture", everyPicture,
                         "Draws every frame, as a window does, and not only the pictures asked for");
    commandLine.add_flag("--cover", cover,
                         "Wherever the player is free to act, and at each autosave, fails if a character or the HUD "
                         "covers what the game offers, or a character covers another");
    commandLine.add_option("--cover-shots", coverShots, "With --cover, a picture of the screen for each finding")
        ->type_name("DIR");
    commandLine.add_flag("--restore", restore,
                         "At each autosave, quits and presses Continue, and fails if the scene then shows a prop, a "
                         "character other than the children, the HUD or the bag otherwise");
    commandLine.add_flag("--other-side", otherSide,
                         "Before each tap or drop that sends the boy to a hotspot on the stage, walks him by a tap on "
                         "the ground to its other side, so that the children come to it the other way");
    commandLine.add_option("SCRIPT", script, "One command a line; - reads the standard input")->required();
    // Returns from `Run` after `--help` or a bad argument, so nothing below happens then.
    CLI11_PARSE(commandLine, argc, argv);
    // `at` finds its level, as the option accepts only the map's keys and the default is one of
    // them.
    Log::SetConsoleLevel(levels.at(level));
    ReadSize(size, options);
    options.seed = seed;

    // Declared before the driver, so that the folder is deleted after the driver is destroyed.
    std::optional<ScratchFolder> scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.emplace().path;
    // An interrupted run must end, rather than ask the game to quit.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);

    Driver driver(options, ParseDevice(input));
    if (everyPicture) driver.afterFrame.Add([] { Screen::Capture(); });
    // The watches come after the driver they are given, and so are destroyed before it.
    const LessonWatch lessons(driver);
    const AnswerWatch answers(driver);
    const DragWatch drags(driver);
    std::optional<CoverWatch> watch;
    if (cover) watch.emplace(driver, coverShots);
    std::optional<RestoreWatch> restoreWatch;
    if (restore) restoreWatch.emplace(driver);
    std::optional<OtherSide> otherSideWalk;
    if (otherSide) otherSideWalk.emplace(driver);
    driver.RunFile(script == "-" ? "/dev/stdin" : script);
    // One more call after the last command, so that whatever hooks in here also gets to see how
    // the script left the game.
    driver.beforeAct();
    driver.Quit();
    if (watch) watch->Verdict();
    if (restoreWatch) restoreWatch->Verdict();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Drive

int main(int argc, char** argv) try { return Drive::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}

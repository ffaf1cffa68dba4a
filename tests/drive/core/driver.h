#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/random.h"
#include "tests/drive/core/hands.h"
#include "tests/drive/core/registry.h"

namespace Platform {
class Scene;
}

namespace Drive {

/// Runs the game frame by frame under a script. Any error that the game logs is a `Failure`.
class Driver {
public:
    /// Says what is still in the way; empty when nothing is.
    using Obstacle = std::function<std::string()>;

    /// No display, simulated clocks at 60 frames a second, and the seed 1.
    static EngineOptions Options();

    /// Boots the game.
    Driver(EngineOptions options, Device device);
    ~Driver();

    Hands hands;
    Random random;
    double timeLimit = 60;       ///< Seconds that any wait may take.
    std::optional<int> outcome;  ///< The latest mini-game's, until it is asked about or another game starts.
    bool shortcutsAllowed = true;
    /// The player walks the children where the script does not say, for a sweep of its own: what they pass and where
    /// they stop is no place that the script meant, and the watches leave it out.
    bool unscripted = false;
    /// An error that contains this text is kept in `excusedErrors` instead of failing the run: for the tests that
    /// damage the game's own files on purpose.
    std::string excuse;
    std::vector<std::string> excusedErrors;
    /// Round every frame, for those who measure or interrupt a run.
    Event<> beforeFrame;
    Event<> afterFrame;
    /// Each time the game has booted, once the boot scene is there.
    Event<> booted;
    /// Where the script is about to act and holds nothing of the game: as a line of the script begins with a gesture,
    /// before it finds its target, and once the script has ended. A handler may relaunch the game.
    Event<> beforeAct;
    /// Right after `beforeAct`, when the line begins with a tap or a drag: the target of the tap, or where the drag
    /// lets go, as the script names it.
    Event<std::string_view> beforeAim;

    /// A relative path counts from the script that is running.
    void RunFile(const std::filesystem::path& file);
    void RunLine(std::string_view line);

    /// Raises `beforeAct` if no command of this line has run yet, and then `beforeAim` for a gesture that goes for
    /// `aim`. A gesture calls it first.
    void BeginToAct(std::string_view aim = {});

    /// The script and the number of the line that is running, as "Forest.txt:12".
    const std::string& place() const { return place_; }

    /// Seconds on the unscaled clock.
    double now() const;
    void Frames(int count = 1);
    /// At least a frame.
    void Wait(double seconds);
    /// Until the test holds, which may be at once. `what` completes "gave up waiting for".
    void Until(std::string_view what, const Test& test);
    /// Until nothing has been in the way for a few frames on end: between two states the game looks ready for a moment.
    void WaitFor(const Obstacle& obstacle);

    /// Who has said no to the player since this was last asked: a character who shakes the head, or a thing of a
    /// puzzle that refuses a move, as the game logs it.
    std::vector<std::string> TakeRefusals();
    /// How many refusals the game has shown in this run, whoever asked about them.
    std::size_t RefusalsSoFar();

    /// Shuts the game down as quitting does.
    void Quit();
    void Relaunch();
    /// Where the game keeps its saves and settings.
    const std::filesystem::path& dataDir() const { return options.dataDir; }

private:
    void Boot();
    void RunPrefixed(Words prefix, std::string_view rest);
    void WatchMiniGames(Scene& scene);
    void ReportLevel();
    void FailOnErrors();

    EngineOptions options;
    std::mutex errorsLock;
    std::string errors;
    std::vector<std::string> refusals;
    std::size_t refusalsLogged = 0;
    Log::Listener listener;
    std::unique_ptr<Engine> engine;
    std::vector<std::filesystem::path> scripts;  ///< Those being run, the innermost last.
    std::string place_;
    bool lineBegins = false;
    Ref<Component> reportedLevel;
    Ref<Component> lastGame;
};

}  // namespace Drive

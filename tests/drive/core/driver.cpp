/*
 * Steps the game under a script and turns whatever goes wrong into a `Failure`. `RunFile` reads a
 * script line by line, `RunLine` and `RunPrefixed` take a line apart, and the commands come back
 * here to let time pass. All waiting ends in `Frames`, the one place that steps the engine, so
 * errors and new levels are noticed frame by frame. The log listener collects errors and refusals
 * under `errorsLock`, and they are read later under the same lock.
 */
#include "tests/drive/core/driver.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "framework/core/mini_game.h"
#include "framework/core/settings/level_settings.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/game_state.h"

namespace Drive {
namespace {

constexpr int kBootScene = 0;
// `WaitFor` checks before it runs a frame, so three clear checks in a row take two frames at the
// least.
constexpr int kSteadyFrames = 3;
// Sixteen scripts may be open at once; the seventeenth is refused, which ends a script that
// includes itself.
constexpr std::size_t kDeepestInclude = 16;
/// How the game logs a refusal that the player is shown, after the name of who refuses.
constexpr std::string_view kSaysNo = " says no";

/// A failure that already names its line.
class LineFailure : public Failure {
public:
    using Failure::Failure;
};

void Report(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

/// The place of the first of these characters that stands outside quotes.
std::size_t FindUnquoted(std::string_view line, std::string_view characters) {
    // A quote that is never closed hides the rest of the line, and nothing is found there.
    bool quoted = false;
    for (std::size_t place = 0; place < line.size(); ++place) {
        if (line[place] == '"') quoted = !quoted;
        if (!quoted && characters.find(line[place]) != std::string_view::npos) return place;
    }
    return std::string_view::npos;
}

}  // namespace

EngineOptions Driver::Options() {
    EngineOptions options;
    options.headless = true;
    options.simulatedTime = true;
    options.simulatedFrameRate = 60;
    options.seed = 1;
    return options;
}

// Members are set up in the order the header declares them: `random` reads the seed before
// `options` takes `engineOptions` by move, and the listener stands before `Boot`, so errors logged
// while booting count too.
Driver::Driver(EngineOptions engineOptions, Device device)
    : hands(*this, device),
      random(engineOptions.seed.value_or(0)),
      options(std::move(engineOptions)),
      listener([this](Log::Level level, std::string_view message) {
          const std::scoped_lock lock(errorsLock);
          // The text before the phrase is who refused: "Bear says no" gives "Bear".
          if (const auto no = message.find(kSaysNo); no != std::string_view::npos && level == Log::Level::Info) {
              refusals.emplace_back(message.substr(0, no));
              ++refusalsLogged;
          }
          if (level != Log::Level::Error) return;
          // An empty text is found in any message, so without the first test an unset `excuse`
          // would excuse all errors.
          if (!excuse.empty() && message.find(excuse) != std::string_view::npos) {
              excusedErrors.emplace_back(message);
          } else if (errors.empty()) {
              // The first error is kept, as later ones often follow from it. Nothing clears it, so
              // later checks fail as well.
              errors = message;
          }
      }) {
    Boot();
}

std::size_t Driver::RefusalsSoFar() {
    const std::scoped_lock lock(errorsLock);
    return refusalsLogged;
}

std::vector<std::string> Driver::TakeRefusals() {
    const std::scoped_lock lock(errorsLock);
    // Empties the list but leaves `refusalsLogged`, so the total runs on whoever takes the names.
    return std::exchange(refusals, {});
}

Driver::~Driver() {
    // Members are destroyed after this body, so the hands let go while a running engine is still
    // there.
    hands.Drop();
}

void Driver::Boot() {
    engine = std::make_unique<Engine>(options);
    // Subscribed before the load, so that the mini-games of the first scene are hooked too.
    Scenes::onLoaded().Add(this, &Driver::WatchMiniGames);
    const auto boot = Scenes::Load(kBootScene);
    Until("the boot scene", [&] { return boot->done(); });
    Frames();
    booted();
}

void Driver::Quit() {
    hands.Drop();
    engine.reset();
    // Comes after the engine is gone, so that errors logged during the shutdown fail the run as
    // well.
    FailOnErrors();
}

// The engine starts again from the same options, but `random` goes on from where it was.
void Driver::Relaunch() {
    Quit();
    outcome.reset();
    Boot();
}

// The script

void Driver::RunFile(const std::filesystem::path& file) {
    // With "a/main.txt" running, "sub/x.txt" becomes "a/sub/x.txt"; an absolute path replaces the
    // parent.
    const std::filesystem::path path = scripts.empty() ? file : scripts.back().parent_path() / file;
    std::ifstream stream(path);
    // Some platforms open a directory as a stream without complaint, hence the second test.
    if (!stream || std::filesystem::is_directory(path)) throw Failure("cannot read {}", path.string());
    if (scripts.size() == kDeepestInclude) throw Failure("the scripts include each other");

    scripts.push_back(path);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        line = line.substr(0, FindUnquoted(line, "#"));
        if (Words(line).empty()) continue;
        const std::string place = fmt::format("{}:{}", path.string(), number);
        Log::Info("drive: {:.2f} s, {}: {}", now(), place, line);
        place_ = fmt::format("{}:{}", path.filename().string(), number);
        try {
            lineBegins = true;
            RunLine(line);
        } catch (const LineFailure& inner) {
            // The inner script has already named its line and the game's status, so each script
            // around it adds just where it was included.
            throw LineFailure("{}\n  included from {}", inner.what(), place);
        } catch (const std::exception& error) {
            throw LineFailure("{}: {}\n  {}\n  {}", place, line, error.what(), engine ? Game::Status() : "not running");
        }
    }
    scripts.pop_back();
}

// Splits at the first separator outside quotes and leaves the rest to a further call. A prefix
// governs all that follows it: "A; repeat 3: B; C" runs A once, then B and C three times.
void Driver::RunLine(std::string_view line) {
    const std::size_t split = FindUnquoted(line, ":;");
    Words words(line.substr(0, split));
    if (split != std::string_view::npos && line[split] == ':') return RunPrefixed(words, line.substr(split + 1));
    if (!words.empty()) RunCommand(*this, words);
    // Any command uses up the beginning of the line, a prefix does not: in "if X: A; B", A may
    // still raise `beforeAct`, B no more.
    lineBegins = false;
    if (split != std::string_view::npos) RunLine(line.substr(split + 1));
}

void Driver::BeginToAct(std::string_view aim) {
    // The flag falls before the events are raised, so a handler that calls this again returns at
    // once.
    if (!std::exchange(lineBegins, false)) return;
    beforeAct();
    if (!aim.empty()) beforeAim(aim);
}

void Driver::RunPrefixed(Words prefix, std::string_view rest) {
    int times = 0;
    if (prefix.Take("repeat")) {
        if (prefix.Take("until")) {
            const Test test = ReadCondition(*this, prefix);
            // The test is asked before each pass, so `rest` may never run. `Until` adds a frame
            // after each pass, and its time limit covers all passes together.
            return Until("the repeating to end", [&] {
                if (test()) return true;
                RunLine(rest);
                return false;
            });
        }
        times = prefix.Integer();
    } else if (prefix.Take("if")) {
        times = ReadCondition(*this, prefix)() ? 1 : 0;
    } else if (prefix.Take("pointer")) {
        times = hands.usePointer() ? 1 : 0;
    } else if (prefix.Take("pad")) {
        times = hands.usePointer() ? 0 : 1;
    } else {
        // Any other word must name a device, and the rest runs if that is the one in hand.
        times = ParseDevice(prefix.Word()) == hands.device() ? 1 : 0;
    }
    prefix.End();
    for (int time = 0; time < times; ++time) RunLine(rest);
}

// Time

double Driver::now() const {
    return Time::unscaledNow();
}

void Driver::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        beforeFrame();
        engine->Frame();
        ReportLevel();
        // Checked before `afterFrame`, so its handlers do not see a frame in which the game logged
        // an error.
        FailOnErrors();
        afterFrame();
    }
}

void Driver::Wait(double seconds) {
    // Half a frame less keeps rounding from adding a frame. At 60 frames a second, 0.1 s ends at
    // 0.0917 s: five frames reach 0.083 s, the sixth passes it.
    const double end = now() + seconds - 0.5 / options.simulatedFrameRate;
    do {
        Frames();
    } while (now() < end);
}

void Driver::Until(std::string_view what, const Test& test) {
    // The test comes before the clock, so one that comes true in the last frame still counts.
    for (const double end = now() + timeLimit; !test(); Frames()) {
        if (now() > end) throw Failure("gave up waiting for {} after {} s", what, timeLimit);
    }
}

void Driver::WaitFor(const Obstacle& obstacle) {
    int steadyFrames = 0;
    for (const double end = now() + timeLimit;; Frames()) {
        const std::string reason = obstacle();
        steadyFrames = reason.empty() ? steadyFrames + 1 : 0;
        if (steadyFrames == kSteadyFrames) return;
        // Past the limit, a clear spell that has begun may still complete; the wait fails once
        // something is in the way again.
        if (now() > end && !reason.empty()) throw Failure("gave up after {} s: {}", timeLimit, reason);
    }
}

// Watching

void Driver::WatchMiniGames(Scene& scene) {
    for (auto* game : scene.top().FindAllBelow<Components::MiniGame>(Search::IncludeInactive)) {
        game->onStart.Add(this, [this, game] {
            // The same game starting again keeps its outcome; another one clears it.
            if (std::exchange(lastGame, game) != game) outcome.reset();
        });
        game->onGameOver.Add(this, [this, game](int result) {
            outcome = result;
            Report(fmt::format("game {} {}", Game::ClassName(*game), result));
        });
    }
}

void Driver::ReportLevel() {
    Settings::LevelSettings* settings = Settings::LevelSettings::instance();
    // Compares the settings object, not the level's name, so a level that comes with a new object
    // is reported again.
    if (!settings || settings == reportedLevel) return;
    reportedLevel = settings;
    Report("level " + EnumName(settings->level));
}

void Driver::FailOnErrors() {
    const std::scoped_lock lock(errorsLock);
    if (!errors.empty()) throw Failure("the game logged an error: {}", errors);
}

}  // namespace Drive

// vesk-bench [--chapters]: the game's speed and memory against their budgets, on software GL with no display.
// vesk-bench --bare-window SECONDS [SPRITE]: a real window that shows nothing, or one sprite where the level camera
// would see it, to measure the game's window against.
// Every measurement has a process of its own, so that none finds what another has warmed or left behind.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/measure.h"
#include "bench/whole_game.h"
#include "platform/assets/data.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"

namespace Bench {
namespace {

using namespace Platform;
using Folder = const std::filesystem::path&;

constexpr int kAnswerPipe = 100;
constexpr int kWindowFrameRate = 30;

template <class Figures>
void Answer(const Figures& figures) {
    _exit(write(kAnswerPipe, &figures, sizeof figures) == sizeof figures ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Runs `measure` on an empty data folder, in a child whose standard output is shut.
template <class Figures>
Figures InAChild(const std::function<Figures(Folder)>& measure) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vesk-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(stdout);
    if (fork() == 0) {
        dup2(ends[1], kAnswerPipe);
        if (std::freopen("/dev/null", "w", stdout)) Answer(measure(folder));
    }
    close(ends[1]);
    Figures figures{};
    const bool answered = read(ends[0], &figures, sizeof figures) == sizeof figures;
    close(ends[0]);
    wait(nullptr);
    std::filesystem::remove_all(folder);
    if (!answered) throw std::runtime_error("a measurement failed");
    return figures;
}

/// What `vesk` does up to its first picture.
void ShowTheFirstFrame(Folder dataDir) {
    EngineOptions options;
    options.dataDir = dataDir;
    Engine engine(options);
    const auto boot = Scenes::Load(0);
    while (!boot->done()) engine.Frame();
    Easel().Draw();
    Answer(WallMs());
}

/// A real window that shows nothing, at the game's 30 frames a second: the floor of the game's window. With a sprite
/// it tells what that one picture costs with none of the game around it.
void ShowABareWindow(double seconds, std::string_view sprite) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vesk-bench-{}", getpid());
    EngineOptions options;
    options.dataDir = folder;
    {
        Engine engine(options);
        Application::current().targetFrameRate = kWindowFrameRate;
        Scenes::LoadNow("bare", Data::Parse("- {at: [0, 0, -1000], Camera: {}}"));
        if (!sprite.empty()) {
            Scenes::LoadNow("sprite", Data::Parse(fmt::format("- {{SpriteRenderer: {{sprite: {}}}}}", sprite)),
                            LoadMode::Additive);
        }
        const double start = WallMs();
        const double startWork = ProcessMs();
        auto due = std::chrono::steady_clock::now();
        while (WallMs() - start < seconds * 1000) {
            engine.Frame();
            due += std::chrono::nanoseconds(std::chrono::seconds(1)) / kWindowFrameRate;
            std::this_thread::sleep_until(due);
        }
        fmt::print("a bare window used {:.1f}% of a core\n", 100 * (ProcessMs() - startWork) / (WallMs() - start));
    }
    std::filesystem::remove_all(folder);
}

double StartMs() {
    std::vector<double> starts;
    for (int run = 0; run < 5; ++run) {
        const double start = WallMs();
        const double shown = InAChild<double>([](Folder dataDir) -> double {
            execl("/proc/self/exe", "vesk-bench", "--first-frame", dataDir.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        });
        starts.push_back(shown - start);
    }
    return Quantile(starts, 0.5);
}

struct Floors {
    double bareWindowMb;
    double threeLayersMs;
    double threeLayersWorkMs;
};

Floors MeasureFloors(Folder dataDir) {
    Engine engine(WindowOptions(dataDir));
    const Easel easel;
    Scenes::LoadNow("bare", Data::Parse("- {at: [0, 0, -1000], Camera: {}}"));
    easel.MedianDraw(3);
    const double bareWindowMb = PeakMb();
    constexpr auto kLayers =
        R"(- {each: {n: 1..3}, SpriteRenderer: {sprite: loading/night#cover, fillView: true, color: "#ffffff80"}})";
    Scenes::LoadNow("layers", Data::Parse(kLayers), LoadMode::Additive);
    const double drawMs = easel.MedianDraw(101);
    return {bareWindowMb, drawMs, easel.MedianWork(101)};
}

void Row(std::string_view name, double value, std::string_view unit, double budget) {
    fmt::print("{:9} {:7.2f} {:3} {:5} {}\n", name, value, unit, budget, value <= budget ? "ok" : "over");
}

void Report(bool byChapter) {
    Row("start", StartMs() / 1000, "s", 0.4);
    const auto floors = InAChild<Floors>(MeasureFloors);
    const auto game =
        InAChild<GameFigures>([byChapter](Folder dataDir) { return PlayTheWholeGame(dataDir, byChapter); });
    Row("logic", game.logicMs, "ms", 1);
    Row("draw", game.drawMs / floors.threeLayersMs, "x", 2);
    Row("cpu", game.workMs / floors.threeLayersWorkMs, "x", 1);
    Row("load", game.loadMs / 1000, "s", 0.3);
    Row("save", game.saveMs, "ms", 2);
    Row("opponent", game.opponentMs, "ms", 50);
    Row("memory", game.peakMb - floors.bareWindowMb, "MB", 100);
    Row("growth", InAChild<double>(GrowthOverLevelChanges), "MB", 5);
    fmt::print(stderr,
               "Floors: a bare window holds {:.0f} MB, and three blended layers take {:.1f} ms, {:.1f} ms of work of "
               "all threads.\n",
               floors.bareWindowMb, floors.threeLayersMs, floors.threeLayersWorkMs);
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) try {
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option != "--bare-window") setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Platform::Log::SetConsoleLevel(Platform::Log::Level::Error);

    if (option == "--bare-window" && (argc == 3 || argc == 4)) {
        Bench::ShowABareWindow(std::stod(argv[2]), argc == 4 ? argv[3] : "");
        return EXIT_SUCCESS;
    }
    if (option == "--first-frame" && argc == 3) Bench::ShowTheFirstFrame(argv[2]);
    constexpr auto kUsage = "usage: vesk-bench [--chapters | --bare-window SECONDS [SPRITE]]";
    if (!option.empty() && option != "--chapters") throw std::runtime_error(kUsage);
    Bench::Report(option == "--chapters");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}

/*
 * Plays the game through the test driver and turns what its frames cost into a few figures. The
 * Recorder hooks in before and after each driver frame, sorts frames into loading, the first of a
 * level and ordinary ones, and files the samples under the level's name. Drawing is held back by
 * an Easel, so pictures are made and timed apart from the frames. At the end the worst figures
 * over the levels are picked out.
 */
#include "bench/whole_game.h"

#include <algorithm>
#include <map>

#include "bench/measure.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/save/game_data.h"
#include "platform/core/thread_pool.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"

namespace Bench {
namespace {

using namespace Drive;

constexpr double kSecondsBetweenPictures = 8;
// Waiting for the pool takes a moment even when it is idle; a shorter wait than this does not
// count as an opponent at work.
constexpr double kQuickestSearchMs = 0.1;
constexpr int kPicturesWarming = 10;
constexpr int kPicturesMeasured = 20;

struct ChapterSamples {
    std::vector<double> logic;
    std::vector<double> draws;
    std::vector<double> work;
    std::vector<double> saves;
    double load = 0;
    double opponent = 0;

    // Takes high quantiles rather than maxima, so that one stray frame does not decide the result.
    // peakMb stays 0, as memory is measured for the whole process and not by chapter.
    GameFigures figures() const {
        return {Quantile(logic, 0.99), Quantile(draws, 0.9), Quantile(work, 0.9), load, Quantile(saves, 0.5), opponent};
    }
};

/// Times every frame of a run.
class Recorder {
public:
    // The driver calls back into this object, so it has to exist before the run starts and stay in
    // place until it ends.
    explicit Recorder(Driver& driver) : loader(Scenes::Find<Utils::SceneLoader>()) {
        driver.beforeFrame.Add(this, &Recorder::BeforeFrame);
        driver.afterFrame.Add(this, &Recorder::AfterFrame);
    }

    std::map<std::string, ChapterSamples> chapters;

private:
    void BeforeFrame() {
        wallAtStart = WallMs();
        threadAtStart = ThreadMs();
        processAtStart = ProcessMs();
    }

    void AfterFrame() {
        // Both are read before the wait below, so that work is this thread's own and frameEnd
        // marks where the waiting begins.
        const double work = ThreadMs() - threadAtStart;
        const double frameEnd = WallMs();
        Engine::Get<ThreadPool>().WaitUntilIdle();
        const double withWorkers = WallMs() - wallAtStart;
        // Read once the workers are idle, so their share of the frame is in it, and before any
        // picture is drawn.
        frameWork = ProcessMs() - processAtStart;

        if (loader->isLoading) {
            loading += withWorkers;
            return;
        }
        ChapterSamples& chapter = chapters[Game::LevelName()];
        // The first frame after loading closes the sum: loading frames of 40 and 60 ms, then a
        // frame of 20 and a picture of 30, make 150 ms. The exchange sets the sum back to 0, so
        // the next frame counts as an ordinary one. A level entered more than once keeps its
        // longest load.
        if (loading > 0) {
            // A level is not there until its pictures are.
            chapter.load = std::max(chapter.load, std::exchange(loading, 0) + withWorkers + easel.Draw());
            return;
        }
        chapter.logic.push_back(work);
        // Within a level only an opponent keeps a worker busy; it began somewhere in this frame.
        if (WallMs() - frameEnd > kQuickestSearchMs) chapter.opponent = std::max(chapter.opponent, withWorkers);
        // A run of pictures, once begun, takes one picture a frame until the count is used up; a
        // new run waits for its time and for loading to be out of the way.
        if (picturesLeft > 0) {
            DrawAsAWindow(chapter);
        } else if (Time::unscaledNow() >= nextPicture && Game::LoadingObstacle().empty()) {
            TakeSamples(chapter);
        }
    }

    /// A window draws every frame, and keeps what it can from one picture to the next: the first few of a run of
    /// pictures only bring the drawing to where a window showing the scene would be.
    void DrawAsAWindow(ChapterSamples& chapter) {
        const double start = WallMs();
        const double startWork = ProcessMs();
        easel.Draw();
        // The count starts at 30. The first ten pictures bring it down to 29 through 20 and are
        // dropped; the next twenty, at 19 through 0, are kept.
        if (--picturesLeft >= kPicturesMeasured) return;
        chapter.draws.push_back(WallMs() - start);
        // Adds the work of the frame just played to that of its picture, as a window would pay for
        // both.
        chapter.work.push_back(frameWork + ProcessMs() - startWork);
    }

    // Starts a run of pictures, the first of which is drawn after the next ordinary frame, and
    // times one save. The save covers making the JSON and storing it under a key of its own, on
    // this thread's clock. Without game data there is no save sample, but the pictures still
    // follow.
    void TakeSamples(ChapterSamples& chapter) {
        nextPicture = Time::unscaledNow() + kSecondsBetweenPictures;
        picturesLeft = kPicturesWarming + kPicturesMeasured;
        const auto* saves = Save::GameData::instance();
        if (!saves) return;
        const double start = ThreadMs();
        Prefs::SetString("Bench", saves->GetStateSavePointAsJson());
        chapter.saves.push_back(ThreadMs() - start);
    }

    Easel easel;
    Ref<Utils::SceneLoader> loader;
    double wallAtStart = 0;
    double threadAtStart = 0;
    double processAtStart = 0;
    double frameWork = 0;
    // Milliseconds of loading frames so far; above 0 outside loading, it marks the first frame of
    // a level.
    double loading = 0;
    double nextPicture = 0;
    int picturesLeft = 0;
};

}  // namespace

GameFigures PlayTheWholeGame(const std::filesystem::path& dataDir, bool byChapter) {
    Driver driver(WindowOptions(dataDir), Device::Touch);
    Recorder recorder(driver);
    driver.RunFile(VESK_WALKTHROUGH_DIR "/game.txt");

    // Read after the walkthrough, so it covers the whole run.
    GameFigures worst{.peakMb = PeakMb()};
    for (const auto& [name, samples] : recorder.chapters) {
        const GameFigures own = samples.figures();
        for (const auto figure : {&GameFigures::loadMs, &GameFigures::saveMs, &GameFigures::opponentMs}) {
            worst.*figure = std::max(worst.*figure, own.*figure);
        }
        // A frame's work and picture are those of the heaviest chapter: the menus and the start are no chapter.
        if (Settings::IsPlayable(ParseEnum<Settings::Level>(name).value_or(Settings::Level::None))) {
            for (const auto figure : {&GameFigures::logicMs, &GameFigures::drawMs, &GameFigures::workMs}) {
                worst.*figure = std::max(worst.*figure, own.*figure);
            }
        }
        if (!byChapter) continue;
        fmt::print(stderr,
                   "{:14} logic {:5.2f}  draw {:5.1f}  cpu {:5.1f}  load {:4.0f}  save {:5.2f}  opponent {:5.1f} ms\n",
                   name, own.logicMs, own.drawMs, own.workMs, own.loadMs, own.saveMs, own.opponentMs);
    }
    return worst;
}

// The first ten changes let caches and pools fill, so that only what keeps growing afterwards is
// counted. The 10th and 50th change lead to the same level as long as the number of levels divides
// 40: with 8 levels both give index 2.
double GrowthOverLevelChanges(const std::filesystem::path& dataDir) {
    Driver driver(WindowOptions(dataDir), Device::Touch);
    const Easel easel;
    std::vector<Settings::Level> levels = EnumValues<Settings::Level>();
    std::erase(levels, Settings::Level::None);

    double atTheTenth = 0;
    for (std::size_t change = 1; change <= 50; ++change) {
        driver.RunLine("chapter " + EnumName(levels[change % levels.size()]));
        // Frames no longer draw by themselves here, so each level gets one picture and the memory
        // that drawing it takes.
        easel.Draw();
        if (change == 10) atTheTenth = ResidentMb();
    }
    return ResidentMb() - atTheTenth;
}

}  // namespace Bench

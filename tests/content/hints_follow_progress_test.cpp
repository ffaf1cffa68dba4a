#include <filesystem>
#include <map>
#include <set>
#include <typeinfo>

#include <gtest/gtest.h>

#include "framework/core/save/game_data.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/ui/hints/hint_manager.h"
#include "tests/content/walkthroughs.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using PnC::GameEvents::GameEvent;
using Flags = std::set<std::string>;

/// What the player could see in a frame: the hint on offer and the story so far.
struct Moment {
    std::string level;
    int hint = -1;  ///< none on offer
    /// It tells by its own interaction or mini-game whether its step is still to come, or it is the level's last word,
    /// for whatever is left.
    bool followsItsStep = false;
    Flags watched;  ///< the flags its conditions name
    Flags flags;
    bool autosave = false;
};

Moment Now() {
    Moment now{.level = Drive::Game::LevelName()};
    const auto* manager = Scenes::Find<Hints::HintManager>();
    if (const Hints::Hint* hint = manager ? manager->GetHint() : nullptr; hint && manager->hasHint()) {
        now.hint = static_cast<int>(hint - manager->hints.data());
        for (const auto* list : {&hint->mustEvents, &hint->mustNotEvents}) {
            for (const GameEvent* flag : *list) now.watched.insert(flag->node().path());
        }
        const bool bare = now.watched.empty() && hint->includeStates.empty() && hint->excludeStates.empty() &&
                          hint->mustHaveItems.empty() && hint->mustNotHaveItems.empty();
        now.followsItsStep = hint->interaction || hint->miniGame || bare;
    }
    for (const GameEvent* flag : Scenes::FindAll<GameEvent>(Search::IncludeInactive)) {
        if (typeid(*flag) == typeid(GameEvent) && flag->happened()) now.flags.insert(flag->node().path());
    }
    return now;
}

/// The script frame by frame, also across relaunches, which start a new game.
std::vector<Moment> Play(const std::filesystem::path& script) {
    const TempDir data;
    EngineOptions options = Drive::Driver::Options();
    options.dataDir = data.path();
    Log::SetConsoleLevel(Log::Level::Error);
    Drive::Driver driver(options, Drive::Device::Touch);

    std::vector<Moment> moments;
    Time::Date saved = Save::GameData::lastAutoSaveTime();
    driver.afterFrame.Add(&moments, [&] {
        moments.push_back(Now());
        moments.back().autosave = Save::GameData::lastAutoSaveTime() != saved;
        saved = Save::GameData::lastAutoSaveTime();
    });
    driver.RunFile(script);
    driver.afterFrame.RemoveAll(&moments);
    return moments;
}

/// Flags that are cleared at some time: these mark no step taken for good.
Flags Passing(const std::vector<Moment>& moments) {
    Flags passing;
    for (std::size_t i = 1; i < moments.size(); ++i) {
        if (moments[i].level != moments[i - 1].level) continue;
        std::ranges::set_difference(moments[i - 1].flags, moments[i].flags, std::inserter(passing, passing.end()));
    }
    return passing;
}

/// A hint is for the step that comes next. The chapter's walkthrough, which takes each step in its order, tells which:
/// the flags that are set first after the last autosave that offers the hint. Of those the ones the hint watches, if
/// any, since the same moment may also set a flag of another step.
using Steps = std::map<int, Flags>;

Steps StepsOf(const std::vector<Moment>& walk) {
    Steps steps;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const Moment& offer = walk[i];
        if (!offer.autosave || offer.hint < 0) continue;
        for (std::size_t j = i + 1; j < walk.size() && walk[j].level == offer.level; ++j) {
            Flags first;
            std::ranges::set_difference(walk[j].flags, offer.flags, std::inserter(first, first.end()));
            if (first.empty()) continue;
            Flags watched;
            std::ranges::set_intersection(first, offer.watched, std::inserter(watched, watched.end()));
            steps[offer.hint] = watched.empty() ? first : watched;  // the last time it is on offer counts
            break;
        }
    }
    return steps;
}

/// Autosaves that offer a hint whose step has been taken already.
std::vector<std::string> StaleOffers(const std::vector<Moment>& run, const std::string& level, const Steps& steps,
                                     const Flags& passing) {
    std::vector<std::string> stale;
    int autosave = 0;
    for (const Moment& moment : run) {
        if (!moment.autosave) continue;
        ++autosave;
        const auto step = steps.find(moment.hint);
        if (moment.level != level || moment.followsItsStep || step == steps.end()) continue;
        for (const std::string& flag : step->second) {
            if (!moment.flags.contains(flag) || passing.contains(flag)) continue;
            stale.push_back(fmt::format("autosave {} offers hint {}, though its step, which sets {}, is done", autosave,
                                        moment.hint, flag));
            break;
        }
    }
    return stale;
}

/// Each chapter's walkthrough and its detour: every hint that an autosave offers is for a step still to be taken.
class Chapter : public testing::TestWithParam<std::string> {};

TEST_P(Chapter, OffersHintsOnlyForStepsNotYetTaken) {
    const std::string level = GetParam();
    const auto walk = Play("tests/walkthroughs/" + level + ".txt");
    const Steps steps = StepsOf(walk);
    Flags passing = Passing(walk);
    for (const std::string& problem : StaleOffers(walk, level, steps, passing)) ADD_FAILURE() << problem;

    const std::filesystem::path detour = "tests/walkthroughs/detours/" + level + ".txt";
    if (!std::filesystem::exists(detour)) return;
    const auto bumpy = Play(detour);
    passing.merge(Passing(bumpy));
    for (const std::string& problem : StaleOffers(bumpy, level, steps, passing)) ADD_FAILURE() << "detour: " << problem;
}

INSTANTIATE_TEST_SUITE_P(, Chapter, testing::ValuesIn(WalkedChapters()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace Tarnwick

#include "tests/drive/core/other_side.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/scene/controllables/character_marker.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/scene/navigation/agent_walker.h"
#include "platform/navigation/nav_surface.h"
#include "platform/render/screen.h"
#include "platform/scene/roster.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_rect.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using Navigation::AgentWalker;
using PnC::Area::Hotspot;
using PnC::States::TimelineState;

/// How far past the hotspot, and past the place he reaches it from, the boy goes: further than the girl stops short of
/// him, so that she ends up on that side too, and not so far that the way back is a long one.
constexpr float kNearest = 200;
constexpr float kFarthest = 450;
constexpr float kStep = 25;
/// Kept from the ground's edges, where a finger could not tell ground from scenery.
constexpr float kInsideGround = 10;
/// Kept from the screen's edges, in pixels.
constexpr float kInsideScreen = 20;
/// How long a child waits for play to be free, and then for all to stand, before going on without the walk.
constexpr double kPatience = 10;
constexpr int kSteadyFrames = 3;
/// A walker who turns round before he sets off, or between the legs of his way, stands still for a moment.
constexpr int kStandingFrames = 30;

/// A hotspot that the boy walks up to, and the place he reaches it from.
struct Approach {
    const TimelineState* state;
    const Hotspot* hotspot;
    Vec3 stand;
};

/// The hotspot that the target names, where a state that lets the boy walk offers something at it that he goes to
/// stand for. With `free`, that state must be active and answer a press there just now; without, it may be any state
/// of the level, which a scene that still plays may come back to.
std::optional<Approach> ApproachTo(const Target& target, bool free) {
    const std::vector<Node*> matches = target.Matches();
    const std::vector<TimelineState*> states =
        free ? Game::ActiveStates() : Scenes::FindAll<TimelineState>(Search::IncludeInactive);
    for (const TimelineState* state : states) {
        const auto* boy = state->freewalkControllable.get();
        if (!boy || (free && !Game::StateObstacle(*state).empty())) continue;
        for (const auto& item : state->interactionsItems()) {
            if (!item || !item->characterMarker) continue;
            if (item->controllable && item->controllable.get() != boy) continue;
            for (const Ref<Hotspot>& hotspot : item->hotspots) {
                // While a scene plays, every hotspot is switched off.
                if (!hotspot || hotspot->freewalk || (free && !hotspot->node().activeInHierarchy())) continue;
                const bool named = std::ranges::any_of(matches, [&](const Node* match) {
                    return match == &hotspot->node() || match == hotspot->picture.get();
                });
                if (named) return Approach{state, hotspot.get(), item->characterMarker->position()};
            }
        }
    }
    return std::nullopt;
}

/// Runs the game until the test has held for so many frames on end; false when it has not within `kPatience`.
bool Await(Driver& driver, const std::function<bool()>& test, int frames = kSteadyFrames) {
    int steady = 0;
    for (const double end = driver.now() + kPatience;; driver.Frames()) {
        steady = test() ? steady + 1 : 0;
        if (steady == frames) return true;
        if (driver.now() > end) return false;
    }
}

/// Whether the ground of a surface takes in this place, not too near its edge, where the walk finds its way to.
bool OnGround(Vec3 place) {
    const auto spot = NavSurface::Nearest(place, kInsideGround);
    if (!spot || glm::distance(Vec2(spot->point), Vec2(place)) > 1) return false;
    for (const NavSurface* ground : Roster<NavSurface>::members()) {
        if (!ground->enabled() || !ground->node().activeInHierarchy()) continue;
        for (const WalkableArea::Run& run : ground->outlinedArea().RunsAt(place.y)) {
            if (place.x >= run.left + kInsideGround && place.x <= run.right - kInsideGround) return true;
        }
    }
    return false;
}

/// Where a tap on the screen walks the boy to the far side of the hotspot, as far past it as there is ground in sight
/// that a tap reaches, at his own depth or at that of the place he reaches it from; nothing where there is none.
std::optional<Vec2> GroundBeyond(const Approach& approach, const AgentWalker& boy) {
    const auto corners = UiRect::Of(approach.hotspot->node()).worldCorners();
    const float middle = (corners[0].x + corners[2].x) / 2;
    const Vec3 at = boy.node().position();
    const float way = at.x < middle ? 1.f : -1.f;
    const float from = way > 0 ? std::max(middle, approach.stand.x) : std::min(middle, approach.stand.x);
    const Vec2 screen = Screen::size();
    for (const float y : {at.y, approach.stand.y}) {
        for (float reach = kFarthest; reach >= kNearest; reach -= kStep) {
            const Vec3 place(from + way * reach, y, at.z);
            if (!OnGround(place)) continue;
            const std::optional<Vec2> point = OnScreen(place, boy.node().layer());
            if (!point || point->x < kInsideScreen || point->x > screen.x - kInsideScreen || point->y < kInsideScreen ||
                point->y > screen.y - kInsideScreen) {
                continue;
            }
            if (GroundMiss(*point).empty()) return point;
        }
    }
    return std::nullopt;
}

std::string ActiveStateNames() {
    std::vector<std::string> names;
    for (const TimelineState* state : Game::ActiveStates()) names.push_back(state->name());
    return fmt::format("{}: {}", Game::LevelName(), fmt::join(names, ", "));
}

}  // namespace

OtherSide::OtherSide(Driver& driver) : driver(driver) {
    driver.beforeAim.Add(this, &OtherSide::BeforeAim);
}

OtherSide::~OtherSide() {
    driver.beforeAim.RemoveAll(this);
}

void OtherSide::BeforeAim(std::string_view aim) {
    const Target target{std::string(aim)};
    if (!driver.hands.usePointer() || Game::RunningMiniGame() || !ApproachTo(target, false)) return;

    // As a child would, once the scene has let go and the cameras rest.
    const std::string level = Game::LevelName();
    std::vector<Vec2> view = Game::CameraView();
    const bool free = Await(driver, [&] {
        const std::vector<Vec2> before = std::exchange(view, Game::CameraView());
        return Game::IdleObstacle().empty() && !Game::AnyoneWalks() && Game::CamerasRest(view, before) &&
               ApproachTo(target, true);
    });
    if (Game::LevelName() != level || Game::RunningMiniGame()) return;
    const std::optional<Approach> approach = ApproachTo(target, true);
    if (!free || !approach) {
        Log::Info("other side: {}: play is not free for {}", driver.place(), target.text());
        return;
    }
    const Ref<const AgentWalker> boy = approach->state->freewalkControllable->node().FindBelow<AgentWalker>();
    if (!boy) return;
    const std::optional<Vec2> point = GroundBeyond(*approach, *boy);
    if (!point) {
        Log::Info("other side: {}: no ground in sight beyond {}", driver.place(), target.text());
        return;
    }

    const std::string states = ActiveStateNames();
    Log::Info("other side: {}: taps the ground at pixel {:.0f}, {:.0f}, beyond {}", driver.place(), point->x, point->y,
              target.text());
    driver.unscripted = true;
    driver.hands.Wake();
    driver.hands.Tap(*point);
    // He sets off a moment after the finger is lifted.
    Await(driver, [&] { return !boy || boy->autowalk() || Game::AnyoneWalks(); });
    const bool stood =
        Await(driver, [&] { return !boy || (!boy->autowalk() && !Game::AnyoneWalks()); }, kStandingFrames);
    driver.unscripted = false;
    if (ActiveStateNames() != states) {
        throw Failure("the walk to the other side of {} took the game from {} to {}", target.text(), states,
                      ActiveStateNames());
    }
    if (!stood) Log::Info("other side: {}: someone still walks", driver.place());
}

}  // namespace Drive

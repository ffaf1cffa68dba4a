#include "tests/drive/core/restore.h"

#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "framework/core/mini_game.h"
#include "framework/core/save/game_data.h"
#include "framework/core/settings/level_settings.h"
#include "framework/pnc/bag/inventory_item_view.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/states/timeline_state_game.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/effects/thought.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/scene/navigation/agent_walker.h"
#include "framework/ui/hud/buttons/hud_button.h"
#include "framework/ui/hud/hud.h"
#include "platform/clips/puppet.h"
#include "platform/core/files.h"
#include "platform/particles/particle_emitter.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas_group.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using Fact = RestoreWatch::Fact;
using View = RestoreWatch::View;

constexpr int kSteadyFrames = 3;
/// How far, in world units, a thing may stand from where it stood.
constexpr float kNear = 12;
/// How far a thing that stands still may seem to go between two looks.
constexpr float kStill = 0.25f;
/// How long a child waits for the scene to come to rest before the quit, and after Continue.
constexpr double kSettleSeconds = 10;
constexpr double kContinueSettleSeconds = 6;
/// How long after a win the child quits: the scene that answers it has begun.
constexpr double kQuitAfterWin = 1;
/// Between the looks that tell what sways, bobs, loops or plays from what stands still.
constexpr std::array kLooksApart{0.3, 0.55};

/// Not compared itself: a thing out of sight before the quit and after Continue is left alone.
constexpr char kInSight[] = "in sight";
/// Not compared itself either: a held clip whose picture is the same is the same, whatever its sequence.
constexpr char kPicture[] = "picture";

/// The children, whom the player leads, are named as the owners of the bag's pouches.
bool IsChild(const Node& node) {
    const auto owner = ParseEnum<PnC::Inventory::Owner>(node.name());
    return owner && *owner != PnC::Inventory::Owner::All && *owner != PnC::Inventory::Owner::None &&
           node.Get<PnC::Controllables::Controllable>();
}

/// A burst of particles, such as the ripple that answers a tap, is over in a moment, and so is a thought that stays
/// on after its cue only until the next press.
bool IsBurst(const Node& node) {
    const auto* thought = node.Get<AnimationEffects::Thought>();
    return node.Get<ParticleEmitter>() != nullptr || (thought && thought->lingering());
}

bool IsDrawn(const Node& node) {
    return node.Get<ClipRefs::ClipRef>() || node.Get<Renderer>() || node.Get<PnC::Controllables::Controllable>();
}

std::string Point(Vec3 place) {
    return fmt::format("{:.0f}, {:.0f}", place.x, place.y);
}

/// The corners that a held clip's puppet is drawn with, from the clip's node: the end of one sequence may look as the
/// start of another, as a rattle that ends where the gate stood shut.
std::vector<Vec2> HeldPicture(const Node& node) {
    const auto* puppet = node.FindBelow<Puppet>();
    const Camera* camera = Camera::main();
    if (!puppet || !camera) return {};
    DrawList list(*camera);
    const_cast<Puppet*>(puppet)->Draw(list);
    std::vector<Vec2> corners;
    for (const DrawList::Corner& corner : list.corners()) corners.emplace_back(corner.position - node.position());
    return corners;
}

/// What a thing and all below it hold: anything drawn, and anything that a camera shows.
struct Held {
    bool drawn = false;
    bool seen = false;
};

/// Notes a thing and what lies below it. Only the nodes that hold a drawing are kept; one that is out of sight is
/// told only if it comes into sight after Continue, or went out of it.
Held Note(const Node& node, View& view) {
    // A mini-game shows its pieces only while it runs; the HUD and the bag are told apart.
    if (IsBurst(node) || node.Get<HUD::Hud>() || node.Get<PnC::Inventory::InventoryView>()) return {};
    if (const auto* game = node.Get<Components::MiniGame>(); game && !game->gameOn) return {};
    const std::string path = node.path();
    std::map<std::string, Fact> facts{{"active", {node.activeInHierarchy() ? "active" : "inactive"}}};
    if (IsChild(node)) {
        // A child may stand elsewhere and play another sequence, but is there or not.
        view[path] = std::move(facts);
        return {true, true};
    }
    Held held{IsDrawn(node), false};
    if (node.activeInHierarchy()) {
        const auto* renderer = node.Get<Renderer>();
        held.seen = renderer && renderer->isVisible();
        facts["place"] = {"at " + Point(node.position()), node.position()};
        if (const auto* clip = node.Get<ClipRefs::ClipRef>()) {
            facts["shown"] = {clip->IsOffScreen() ? "hidden off the screen" : "on the screen"};
            facts["sequence"] = {"sequence " + clip->currentSequenceName()};
            // A clip that plays shows another frame every moment; one that is held shows the same.
            facts["frame"] = {clip->isPlaying() ? "playing"
                                                : fmt::format("held at frame {}", clip->currentFrameNumber())};
            if (!clip->isPlaying()) facts[kPicture] = {"", {}, HeldPicture(node)};
        }
        if (const auto* sprite = node.Get<SpriteRenderer>(); sprite && sprite->sprite) {
            facts["sprite"] = {"sprite " + sprite->sprite->name()};
        }
    }
    for (const Node* child : node.children()) {
        const Held below = Note(*child, view);
        held.drawn = held.drawn || below.drawn;
        held.seen = held.seen || below.seen;
    }
    facts[kInSight] = {held.seen ? "in sight" : "out of sight"};
    if (held.drawn) view[path] = std::move(facts);
    return held;
}

/// Which of the HUD's buttons show, and whether dimmed.
void NoteHud(View& view) {
    const auto* hud = Scenes::Find<HUD::Hud>();
    if (!hud) return;
    for (const auto& button : hud->hudButtons) {
        if (!button) continue;
        const GroupEffect effect = GroupEffect::On(&button->node());
        std::string text = "shown";
        if (!button->node().activeInHierarchy() || effect.alpha < 0.05f) {
            text = "hidden";
        } else if (effect.alpha < 0.95f || !effect.interactable) {
            text = "dimmed";
        }
        view["the HUD's " + button->node().name()]["shown"] = {text};
    }
}

/// Whether the bag is open, what it holds and which pickup it shows.
void NoteBag(View& view) {
    auto& bag = view["the bag"];
    const auto* panel = Game::Bag();
    bag["open"] = {panel && (panel->isOpen() || panel->inPickupSequence()) ? "open" : "shut"};
    if (panel) {
        std::vector<std::string> showing;
        for (const auto& item : panel->items()) {
            if (item && item->isShowing() && item->node().activeInHierarchy()) showing.push_back(item->name());
        }
        bag["showing"] = {fmt::format("showing [{}]", fmt::join(showing, ", "))};
    }
    if (const auto* inventory = Scenes::Find<PnC::Inventory::Inventory>()) {
        std::vector<std::string> held;
        for (const auto* item : inventory->inBag()) held.push_back(item->name());
        std::ranges::sort(held);
        bag["holds"] = {fmt::format("holding [{}]", fmt::join(held, ", "))};
    }
}

View Snapshot() {
    View view;
    std::vector<Scene*> scenes;
    if (auto* settings = Settings::LevelSettings::instance()) scenes.push_back(settings->node().scene());
    if (const auto* game = Game::RunningMiniGame(); game && std::ranges::count(scenes, game->node().scene()) == 0) {
        scenes.push_back(game->node().scene());
    }
    for (Scene* scene : scenes) {
        for (const Node* node : scene->top().children()) Note(*node, view);
    }
    std::vector<std::string> states;
    for (const auto* state : Game::ActiveStates()) states.push_back(state->name());
    std::ranges::sort(states);
    view["the game"]["states"] = {fmt::format("in [{}]", fmt::join(states, ", "))};
    const auto* game = Game::RunningMiniGame();
    view["the game"]["mini-game"] = {game ? "playing " + Game::ClassName(*game) : "no mini-game"};
    NoteHud(view);
    NoteBag(view);
    return view;
}

/// Where the game stands, as far as a save tells: a change here is the game moving on.
std::string Where() {
    std::vector<std::string> states;
    for (const auto* state : Game::ActiveStates()) states.push_back(state->name());
    const auto* game = Game::RunningMiniGame();
    return fmt::format("{} in [{}]{}", Game::LevelName(), fmt::join(states, ", "),
                       game ? " playing " + Game::ClassName(*game) : "");
}

/// Why Continue would not show the scene like this yet; empty when it would.
std::string Unsettled() {
    if (std::string loading = Game::LoadingObstacle(); !loading.empty()) return loading;
    if (Game::AnyoneWalks()) return "someone walks";
    const auto* bag = Game::Bag();
    if (bag && (bag->isOpen() || bag->inPickupSequence() || bag->closing())) return "the bag is open";
    return "";
}

}  // namespace

bool RestoreWatch::Fact::operator==(const Fact& other) const {
    if (place && other.place) return glm::distance(*place, *other.place) <= kNear;
    if (!corners.empty() || !other.corners.empty()) {
        return std::ranges::equal(corners, other.corners,
                                  [](Vec2 one, Vec2 another) { return glm::distance(one, another) <= 1; });
    }
    return text == other.text;
}

RestoreWatch::RestoreWatch(Driver& driver) : Watch(driver) {
    driver.booted.Add(this, &RestoreWatch::Listen);
    driver.beforeAct.Add(this, &RestoreWatch::BeforeAct);
    Listen();
}

void RestoreWatch::WatchGames(Scene& scene) {
    for (auto* state : scene.top().FindAllBelow<PnC::States::TimelineStateGame>(Search::IncludeInactive)) {
        if (!state->game) continue;
        // Heard before the state answers, and so before its scene begins.
        state->game->onGameOver.Add(this, [this, state = Ref(state)](int outcome) {
            const bool won = state && state->isActiveState() &&
                             (outcome == state->playerIndex || outcome == Components::MiniGame::SKIP);
            if (won && !restoring) wonAt = driver.now(), wonIn = Where(), savesAfterWin.reset();
        });
    }
}

void RestoreWatch::AfterFrame() {
    if (restoring) return;
    // What the saves held in the win's scene is no longer where a quit leads once the child has pressed on after it.
    if (savesAfterWin && driver.hands.presses() != pressesAfterWin) savesAfterWin.reset();
    if (!wonAt || driver.now() - *wonAt < kQuitAfterWin) return;
    wonAt.reset();
    Prefs::Flush();
    savesAfterWin = Files::Read(driver.dataDir() / "prefs.json");
    pressesAfterWin = driver.hands.presses();
}

void RestoreWatch::ContinueFromTheWin() {
    const std::string at = driver.place();
    const std::string level = Game::LevelName();
    const std::string restedIn = Where();
    restoring = true;
    const View before = Look();
    Log::Info("restore: {}: quits {} a moment after the win, and presses Continue", at, wonIn);
    driver.Quit();
    Files::Replace(driver.dataDir() / "prefs.json", *std::exchange(savesAfterWin, std::nullopt));
    driver.Relaunch();
    Activate(driver, Target("Continue"), Hands::kTapSeconds);
    driver.Until("the level after Continue", [&] {
        return Game::LevelName() == level && Game::LoadingObstacle().empty() &&
               (!Game::ActiveStates().empty() || Game::RunningMiniGame());
    });
    // The scene that answers the win may play again first.
    std::string now;
    for (const double end = driver.now() + driver.timeLimit;
         ((now = Where()) != restedIn || !Game::IdleObstacle().empty()) && driver.now() < end;) {
        driver.Frames();
    }
    Settle(kContinueSettleSeconds, false);
    const View after = Look();
    restoring = false;
    pending = false;
    if (now != restedIn) {
        const std::string line = fmt::format(
            "restored: {}, the game: {}: quit a moment after the win, Continue brings "
            "{}, not {}",
            level, at, now, restedIn);
        findings.Tell(level + "|the game|win", line);
        return;
    }
    Compare(before, after, level, at + " (quit after the win)");
}

void RestoreWatch::Listen() {
    pending = false;
    Scenes::onLoaded().Add(this, &RestoreWatch::WatchGames);
    Save::GameData::onSave().Add(this, [this] {
        // A win is kept as soon as the scene that answers it begins, and tried as a quit in that scene.
        const auto states = Game::ActiveStates();
        if (restoring || std::ranges::none_of(states, &PnC::States::TimelineState::save)) return;
        pending = true;
        savedIn = Where();
        savedLevel = Game::LevelName();
    });
    // Continue reads a save back, and keeps it as the latest: that is no new save to try.
    Save::GameData::onLoad().Add(this, [this] { pending = false; });
}

bool RestoreWatch::Settle(double seconds, bool sameAsSaved) {
    int steady = 0;
    std::vector<Vec2> shown = Game::CameraView();
    std::string reason;
    for (const double end = driver.now() + seconds; driver.now() < end; driver.Frames()) {
        // A cut-scene that follows the save may come back to the state that was saved; another level or a game
        // that starts does not, and a child who waits there changes what is saved.
        if (sameAsSaved && Where() != savedIn) {
            if (Game::LevelName() == savedLevel && !Game::RunningMiniGame()) {
                reason = "the game is in " + Where();
                steady = 0;
                continue;
            }
            Log::Info("restore: {}: skipped the save in {}, as the game went on to {}", driver.place(), savedIn,
                      Where());
            return false;
        }
        std::vector<Vec2> view = Game::CameraView();
        const bool still = Game::CamerasRest(view, shown);
        shown = std::move(view);
        reason = still ? Unsettled() : "the cameras move";
        steady = reason.empty() ? steady + 1 : 0;
        if (steady == kSteadyFrames) return true;
    }
    Log::Info("restore: {}: the scene did not settle in {} s: {}", driver.place(), seconds, reason);
    return false;
}

RestoreWatch::View RestoreWatch::Look() {
    View last = Snapshot();
    std::vector<View> earlier;
    for (const double apart : kLooksApart) {
        earlier.push_back(std::move(last));
        driver.Wait(apart);
        last = Snapshot();
    }
    for (auto& [thing, facts] : last) {
        std::erase_if(facts, [&](const auto& fact) {
            return std::ranges::any_of(earlier, [&](const View& look) {
                const auto before = look.find(thing);
                if (before == look.end()) return false;
                const auto was = before->second.find(fact.first);
                if (was == before->second.end()) return false;
                // What bobs slowly moves a little between the looks, and what stands does not move at all.
                const auto& [then, now] = std::tie(was->second.place, fact.second.place);
                if (then && now) return glm::distance(*then, *now) > kStill;
                return !(was->second == fact.second);
            });
        });
    }
    return last;
}

void RestoreWatch::BeforeAct() {
    // A pointer held down is part of a gesture that is still going on.
    if (restoring || driver.hands.pointerIsDown()) return;
    // The first move after a win is made once its scene is over: that is where a quit in the scene must lead.
    while (wonAt) driver.Frames();
    if (savesAfterWin) {
        // The game may cheer on in its own state for a while; once the scene is over the player is free to act again.
        driver.Until("the game that was won to end", [&] { return Where() != wonIn; });
        driver.WaitFor(Game::IdleObstacle);
        const bool sameLevel = wonIn.starts_with(Game::LevelName() + " in ");
        if (sameLevel && !Game::RunningMiniGame() && Settle(kSettleSeconds, false)) return ContinueFromTheWin();
        savesAfterWin.reset();
    }
    if (!pending) return;
    pending = false;
    const std::string at = driver.place();
    const std::string level = Game::LevelName();
    if (!Settle(kSettleSeconds)) return;
    if (pending) Log::Info("restore: {}: the game saved again while it came to rest", at);
    pending = false;

    restoring = true;
    const View before = Look();
    Log::Info("restore: {}: quits {} and presses Continue", at, savedIn);
    driver.Relaunch();
    Activate(driver, Target("Continue"), Hands::kTapSeconds);
    driver.Until("the level after Continue", [&] {
        return Game::LevelName() == level && Game::LoadingObstacle().empty() &&
               (!Game::ActiveStates().empty() || Game::RunningMiniGame());
    });
    Settle(kContinueSettleSeconds, false);
    const View after = Look();
    restoring = false;
    pending = false;
    Compare(before, after, level, at);
}

void RestoreWatch::Compare(const View& before, const View& after, const std::string& level, const std::string& at) {
    int differences = 0;
    const auto report = [&](const std::string& thing, const std::string& aspect, const std::string& was,
                            const std::string& is) {
        ++differences;
        findings.Tell(level + "|" + thing + "|" + aspect,
                      fmt::format("restored: {}, {}: {}: before {}, after {}", level, thing, at, was, is));
    };
    // Things whose being there or not is already told, with all below them.
    std::vector<std::string> told;
    // Things whose place is told, as what is carried on them moves with them.
    std::vector<std::string> moved;
    const auto under = [](const std::vector<std::string>& tops, const std::string& thing) {
        return std::ranges::any_of(tops, [&](const std::string& top) { return thing.starts_with(top + "/"); });
    };
    const auto below = [&](const std::string& thing) { return under(told, thing); };
    const auto outOfSight = [](const std::map<std::string, Fact>& facts) {
        const auto sight = facts.find(kInSight);
        return sight != facts.end() && sight->second.text == "out of sight";
    };
    for (const auto& [thing, was] : before) {
        if (below(thing)) continue;
        const auto found = after.find(thing);
        if (outOfSight(was) && (found == after.end() || outOfSight(found->second))) continue;
        if (found == after.end()) {
            report(thing, "there", "there", "not there");
            told.push_back(thing);
            continue;
        }
        const auto picture = [&](const std::map<std::string, Fact>& facts) {
            const auto held = facts.find(kPicture);
            return held == facts.end() ? std::optional<Fact>() : held->second;
        };
        const auto pictureBefore = picture(was);
        const auto pictureAfter = picture(found->second);
        const bool looksAlike =
            pictureBefore && pictureAfter && !pictureBefore->corners.empty() && *pictureBefore == *pictureAfter;
        for (const auto& [aspect, fact] : was) {
            if (aspect == kInSight || aspect == kPicture) continue;
            if (looksAlike && (aspect == "sequence" || aspect == "frame")) continue;
            // An aspect that changed while it was looked at sways, loops or plays.
            const auto is = found->second.find(aspect);
            if (is == found->second.end() || is->second == fact) continue;
            if (aspect == "place" && under(moved, thing)) continue;
            report(thing, aspect, fact.text, is->second.text);
            if (aspect == "active") told.push_back(thing);
            if (aspect == "place") moved.push_back(thing);
        }
    }
    for (const auto& [thing, is] : after) {
        if (!before.contains(thing) && !below(thing) && !outOfSight(is)) {
            report(thing, "there", "not there", "there");
            told.push_back(thing);
        }
    }
    Log::Info("restore: {}: Continue shows {} things, {} of them otherwise", at, after.size(), differences);
}

void RestoreWatch::Verdict() const {
    findings.Verdict("look otherwise after Continue");
}

}  // namespace Drive

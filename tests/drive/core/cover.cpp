#include "tests/drive/core/cover.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <fmt/ranges.h>

#include "framework/core/mini_game.h"
#include "framework/input/input_layer.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/flags/depended_game_state.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/presentation/effects/scrolling/simple_bg_scroller.h"
#include "framework/presentation/effects/thought.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/scene/controllables/controllable.h"
#include "framework/scene/map/map_popup.h"
#include "framework/scene/navigation/agent_walker.h"
#include "framework/ui/hints/hint_view.h"
#include "framework/ui/hud/hud.h"
#include "platform/clips/puppet.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider_base.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/roster.h"
#include "platform/scene/scenes.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/hits.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using PnC::Area::Hotspot;
using PnC::Interactions::InteractionItem;

/// Points across a picture, each way.
constexpr int kAcross = 7;
/// A thing may lose this much of its paint to covers, and a character this much to another.
constexpr float kMostCovered = 1.0f / 3;
constexpr int kSteadyFrames = 3;
/// What the children cover between them: two that each hide a part of a thing may hide it all.
constexpr std::string_view kTogether = "the children together";

std::string Covers(const std::string& cover) {
    return cover + (cover == kTogether ? " cover" : " covers");
}

/// Leaves out the share of the children together where one of them has it all, which is found by that one's name.
void LeaveOutAlone(std::map<std::string, int>& covers) {
    const auto together = covers.find(std::string(kTogether));
    if (together == covers.end()) return;
    const bool alone = std::ranges::any_of(
        covers, [&](const auto& each) { return each.first != together->first && each.second == together->second; });
    if (alone) covers.erase(together);
}
/// Points across a thing that is looked at, finer, since it may be drawn in thin lines.
constexpr int kSightAcross = 14;
/// Solid points of a thing, of those spread over its drawing, that show it is in sight.
constexpr int kInSight = 12;

bool IsMost(int count, std::size_t all) {
    return static_cast<float>(count) > kMostCovered * static_cast<float>(all);
}

/// What a running game takes presses on: the pictures of its colliders and hotspots.
std::vector<const Node*> Targets(const Components::MiniGame& game) {
    std::vector<const Node*> targets;
    for (const ColliderBase* collider : game.node().FindAllBelow<ColliderBase>()) {
        // A trigger feels what passes by, and takes no presses.
        if (collider->enabled() && !collider->isTrigger && collider->node().activeInHierarchy()) {
            targets.push_back(&collider->node());
        }
    }
    for (const Hotspot* hotspot : game.node().FindAllBelow<Hotspot>()) {
        if (hotspot->node().activeInHierarchy())
            targets.push_back(hotspot->picture ? hotspot->picture.get() : &hotspot->node());
    }
    return targets;
}

/// A popup over the stage, or one still closing.
template <class Popup>
bool Showing() {
    const auto* popup = Scenes::Find<Popup>();
    if (!popup) return false;
    // The hint's cloud, faded out, takes presses until it is put away.
    const Node* cloud = popup->node().FindChild("Cloud");
    return popup->showing() || (cloud && cloud->activeInHierarchy()) ||
           !SurfaceOf(popup->node(), 3, true).solid.empty();
}

/// The children are on the stage, not out of sight behind a close-up.
bool OnStage() {
    return std::ranges::any_of(Game::ActiveStates(), [](const PnC::States::TimelineState* state) {
        return state->freewalkControllable != nullptr;
    });
}

/// A close-up or a shot that waits for the player, not a scene that plays.
bool InCloseUp() {
    const auto states = Game::ActiveStates();
    return !OnStage() && !states.empty() &&
           std::ranges::none_of(states, &PnC::States::TimelineState::blockAllInteractions);
}

/// A level's scenery stands under its STAGE; a close-up's picture does not.
bool IsScenery(const Node& node) {
    const Node* top = &node;
    while (top->parent()) top = top->parent();
    return top->name() == "STAGE";
}

/// The characters in sight.
std::vector<Node*> Characters() {
    std::vector<Node*> characters;
    for (auto* character : Scenes::FindAll<PnC::Controllables::Controllable>()) {
        if (character->node().activeInHierarchy() && character->node().FindBelow<Renderer>()) {
            characters.push_back(&character->node());
        }
    }
    return characters;
}

/// The character that a node belongs to, or null.
const Node* CharacterOf(const Node* node, const std::vector<Node*>& characters) {
    if (!node) return nullptr;
    const auto found = std::ranges::find_if(characters, [&](const Node* each) { return node->IsBelow(*each); });
    return found == characters.end() ? nullptr : *found;
}

/// What else a child must see, and whether it is something to aim at, which no HUD button may sit on.
struct Sight {
    const Node* node;
    bool aimed;
};

/// Whether what a puppet is drawn for takes presses itself: the crow that is picked, not the flock that a trigger
/// wakes as the cart goes by.
bool TakesPresses(const Node& puppet) {
    // A clip draws its puppet on a node of its own, below the one that it is placed on.
    const Node* owner = puppet.parent() && puppet.parent()->Get<ClipRefs::ClipRef>() ? puppet.parent() : &puppet;
    const auto active = [](const auto* each) { return each->enabled() && each->node().activeInHierarchy(); };
    const auto solid = [&](const ColliderBase* each) { return !each->isTrigger && active(each); };
    return std::ranges::any_of(owner->FindAllBelow<ColliderBase>(), solid) ||
           std::ranges::any_of(owner->FindAllBelow<Button>(), active);
}

/// Whether a drawing is looked at as part of a hotspot's picture in `checked`: all of a picture that is one drawing,
/// but not a puppet among several that a picture gathers, which is looked at on its own, as the dog among the flock.
bool PartOfChecked(const Node& node, const std::vector<const Node*>& checked) {
    const bool puppet = node.Get<Puppet>() != nullptr;
    return std::ranges::any_of(checked, [&](const Node* each) {
        return node.IsBelow(*each) && (!puppet || each->FindAllBelow<Renderer>().size() <= 1);
    });
}

/// A prop that a flag brings onto the stage, or takes from it, shows what the children did, and is there to be seen:
/// the car that has come home.
bool BroughtByFlag(const Node& node) {
    return node.FindAbove<PnC::GameEvents::DependedGameState>() != nullptr;
}

/// The box on the screen that holds these points.
Rect BoxOf(const std::vector<Vec2>& points) {
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2& point : points) low = glm::min(low, point), high = glm::max(high, point);
    return Rect::FromMinMax(low, high);
}

/// Whether this box of the screen is as large as a quarter of it: a backdrop, not a thing to look at.
bool FillsAQuarter(const Rect& box) {
    const Vec2 screen = Screen::size();
    return box.width * box.height > screen.x * screen.y / 4;
}

/// What else a child must see: the other characters on the stage and, with `things`, the things drawn apart from the
/// scenery (the props), but nothing that fills a good part of the screen, which is scenery, nor what scrolls by. A
/// thing is aimed at, and so is a character that takes presses. What `checked` holds, or lies below it, is looked at
/// as what a press must reach.
std::vector<Sight> Sights(const Components::MiniGame* game, bool things, const std::vector<Node*>& characters,
                          const std::vector<const Node*>& checked) {
    std::vector<Sight> sights;
    for (const Renderer* renderer : Roster<Renderer>::members()) {
        const Node& node = renderer->node();
        if (!node.activeInHierarchy() || CharacterOf(&node, characters)) continue;
        if (!IsScenery(node) && !(game && node.IsBelow(game->node()))) continue;
        if (PartOfChecked(node, checked)) continue;
        if (node.FindAbove<SimpleBGScroller::SimpleBGScroller>()) continue;
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
        const bool thing = (things || BroughtByFlag(node)) && sprite && sprite->sprite &&
                           sprite->sprite->name().find("/props#") != std::string::npos;
        if (!thing && !dynamic_cast<const Puppet*>(renderer)) continue;
        // What is mostly off the screen, or too little to find, is not yet in sight.
        const Surface surface = SurfaceOf(node, kSightAcross, true);
        if (static_cast<int>(surface.solid.size()) < kInSight) continue;
        if (FillsAQuarter(BoxOf(surface.solid))) continue;
        // A prop on the stage is seen, but aimed at only where it takes presses.
        sights.push_back({&node, (thing && things) || TakesPresses(node)});
    }
    return sights;
}

/// The HUD's button over a point, which a person sees before what lies below, or null. Its pictures are drawn soft,
/// so it is found as a press finds it.
const Node* HudAt(Vec2 point) {
    const Node* top = UiEvents::Get().TopAt(point);
    return top && top->FindAbove<HUD::Hud>() ? top : nullptr;
}

/// A hotspot that some active state offers an interaction on just now, and the markers that a press there may play.
struct Offer {
    const Hotspot* hotspot;
    std::set<std::string> markers;
};

/// Every hotspot on offer, but the ground.
std::vector<Offer> Offers() {
    std::vector<Offer> offers;
    for (const PnC::States::TimelineState* state : Game::ActiveStates()) {
        if (!Game::StateObstacle(*state).empty()) continue;
        for (const InteractionItem* item : state->interactionsItems()) {
            if (!item || !item->conditionsOk()) continue;
            for (const Ref<Hotspot>& hotspot : item->hotspots) {
                if (!hotspot || !hotspot->node().activeInHierarchy() || hotspot->freewalk) continue;
                if (std::ranges::count(state->freewalkHotspots, hotspot) > 0) continue;
                auto found = std::ranges::find(offers, hotspot.get(), &Offer::hotspot);
                if (found == offers.end()) found = offers.insert(offers.end(), {hotspot.get(), {}});
                found->markers.insert(item->timelineMarkerOnOk);
            }
        }
    }
    return offers;
}

/// Another hotspot on offer that a press gives the same answer to: the sheep before the gate, or the gate behind them.
bool AnswersAlike(const Offer& offer, const Offer& other) {
    return std::ranges::any_of(
        offer.markers, [&](const std::string& marker) { return !marker.empty() && other.markers.contains(marker); });
}

/// Where a hotspot that stands for no drawing lies: its rectangle.
Surface RectangleOf(const Hotspot& hotspot) {
    const auto corners = UiRect::Of(hotspot.node()).worldCorners();
    const auto low = OnScreen(corners[0], hotspot.node().layer());
    const auto high = OnScreen(corners[2], hotspot.node().layer());
    if (!low || !high) return {};
    Surface surface{.middle = (*low + *high) / 2.f};
    for (int row = 0; row < kAcross; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            const Vec2 share((static_cast<float>(column) + 0.5f) / kAcross, (static_cast<float>(row) + 0.5f) / kAcross);
            surface.solid.push_back(*low + share * (*high - *low));
        }
    }
    return surface;
}

/// The solid point nearest the middle of the drawing's box: the middle of a ring is no part of it.
Vec2 MiddleOf(const Surface& surface) {
    return *std::ranges::min_element(surface.solid, {},
                                     [&](Vec2 point) { return glm::distance(point, surface.middle); });
}

/// What the scenery draws apart, as a thing of its own, with its middle inside this rectangle of the screen: not the
/// characters, nor what scrolls by or fills a quarter of the screen.
std::vector<const Node*> DrawnWithin(const Rect& area, const std::vector<Node*>& characters) {
    std::vector<const Node*> inside;
    for (const Renderer* renderer : Roster<Renderer>::members()) {
        const Node& node = renderer->node();
        if (!node.activeInHierarchy() || !IsScenery(node) || CharacterOf(&node, characters)) continue;
        if (node.FindAbove<SimpleBGScroller::SimpleBGScroller>()) continue;
        const Surface surface = SurfaceOf(node, kSightAcross, true);
        if (static_cast<int>(surface.solid.size()) < kInSight) continue;
        if (FillsAQuarter(BoxOf(surface.solid)) || !area.Contains(MiddleOf(surface))) continue;
        inside.push_back(&node);
    }
    return inside;
}

/// What is drawn inside the hotspots on offer that have no picture of their own, each once: the jellyfish in the net,
/// the traders on their carpet.
std::vector<const Node*> DrawnInsideBareSpots(const std::vector<Offer>& offers, const std::vector<Node*>& characters) {
    std::vector<const Node*> drawn;
    for (const Offer& offer : offers) {
        if (offer.hotspot->picture) continue;
        const Surface box = RectangleOf(*offer.hotspot);
        if (box.solid.empty()) continue;
        for (const Node* inside : DrawnWithin(BoxOf(box.solid), characters)) {
            if (std::ranges::count(drawn, inside) == 0) drawn.push_back(inside);
        }
    }
    return drawn;
}

std::string Counted(const std::map<std::string, int>& misses) {
    std::vector<std::pair<std::string, int>> sorted(misses.begin(), misses.end());
    std::ranges::sort(sorted, std::greater{}, &std::pair<std::string, int>::second);
    std::string text;
    for (const auto& [what, count] : sorted) text += fmt::format("{}{} ({})", text.empty() ? "" : ", ", what, count);
    return text;
}

/// A part of a picture is small, and a child over a little of it hides what it is: the ears and cheek of a carved face.
constexpr float kPartCovered = 1.0f / 10;

/// Who stands over more than a tenth of a part of a hotspot's picture.
struct HiddenPart {
    const Node* part;
    std::string cover;
    int count;
    std::size_t all;
};

float AreaOf(const Renderer& renderer) {
    const Vec3 size = renderer.bounds().size;
    return size.x * size.y;
}

/// The parts a hotspot's picture is drawn of, each a thing a child looks at on its own: the faces carved on a pole,
/// of which a child who stands before the pole hides one while she covers little of the whole. A drawing as large as
/// the picture, as the ivy over the pole, is looked at as the whole is.
std::vector<HiddenPart> HiddenParts(const std::vector<Offer>& offers, const std::vector<Node*>& characters) {
    std::vector<HiddenPart> hidden;
    for (const Offer& offer : offers) {
        const Node* picture = offer.hotspot->picture.get();
        if (!picture) continue;
        const std::vector<Renderer*> drawings = picture->FindAllBelow<Renderer>();
        float largest = 0;
        for (const Renderer* each : drawings) largest = std::max(largest, AreaOf(*each));
        std::vector<const Renderer*> parts;
        for (const Renderer* each : drawings) {
            if (AreaOf(*each) < largest / 2) parts.push_back(each);
        }
        for (const Renderer* part : parts) {
            // Where a drawing of the picture that comes after it paints, the part is out of sight already: the faces
            // under the ivy. A character over the point is over that drawing too, which tells that it paints there.
            const auto underAnother = [&](Vec2 point) {
                return std::ranges::any_of(drawings, [&](const Renderer* other) {
                    return other != part && other->sortingOrder > part->sortingOrder && DrawnOver(other->node(), point);
                });
            };
            const Surface surface = SurfaceOf(part->node(), kSightAcross, true);
            std::size_t seen = 0;
            std::map<std::string, int> byCover;
            for (const Vec2& point : surface.solid) {
                const Node* character = CharacterOf(DrawnOver(part->node(), point), characters);
                if (character && underAnother(point)) continue;
                ++seen;
                if (character) {
                    ++byCover[character->name()];
                    ++byCover[std::string(kTogether)];
                }
            }
            if (static_cast<int>(seen) < kInSight) continue;
            LeaveOutAlone(byCover);
            for (const auto& [cover, count] : byCover) {
                if (static_cast<float>(count) > kPartCovered * static_cast<float>(seen))
                    hidden.push_back({&part->node(), cover, count, seen});
            }
        }
    }
    return hidden;
}

/// A child may hide less of someone to talk to than of a thing: a quarter, or he seems to be gone behind her.
constexpr float kMostOfPerson = 1.0f / 4;

/// The people drawn inside the hotspots on offer that have no picture of their own, known as those whom a thought
/// shows over: the traders on their carpet, whom a child taps to ask.
std::vector<const Node*> PeopleToTap(const std::vector<Offer>& offers, const std::vector<Node*>& characters) {
    std::vector<const Node*> thinkers;
    for (const auto* thought : Scenes::FindAll<Tarnwick::AnimationEffects::Thought>(Search::IncludeInactive)) {
        for (const Ref<Node>& thinker : thought->thinkers) {
            if (thinker) thinkers.push_back(thinker.get());
        }
    }
    const auto person = [&](const Node* node) {
        return std::ranges::any_of(thinkers, [&](const Node* thinker) { return node->IsBelow(*thinker); });
    };
    std::vector<const Node*> people;
    for (const Node* inside : DrawnInsideBareSpots(offers, characters)) {
        if (inside->Get<Puppet>() && person(inside)) people.push_back(inside);
    }
    return people;
}

}  // namespace

CoverWatch::CoverWatch(Driver& driver, std::filesystem::path shots) : Watch(driver), shots(std::move(shots)) {}

void CoverWatch::AfterFrame() {
    // A level that has come, or a game that has been launched again, brings machines of its own.
    auto* machine = Scenes::Find<PnC::States::StateMachine>();
    if (machine && machine != watched) {
        watched = machine;
        for (auto* each : Scenes::FindAll<PnC::States::StateMachine>(Search::IncludeInactive)) {
            each->onAutosave.Add(this, [this](bool /*forced*/) { saved = true; });
        }
    }
    // The place stays the one it was while the player walks the children aside; they are looked at where they come to.
    if (driver.unscripted) {
        shown = Game::CameraView();
        walked = false;
        standingFrames = 0;
        return;
    }
    const bool loading = !Game::LoadingObstacle().empty();
    const auto* bag = Game::Bag();
    const bool onStage = Controls::InputByLayerHelper::Contains(Controls::InputLayer::Game, Game::TopLayer()) &&
                         !Showing<Map::MapPopup>() && !Showing<Hints::HintView>();
    const bool free =
        // The bag that shows a pickup lies over the stage for a moment, and goes.
        !loading && onStage && !(bag && (bag->isOpen() || bag->inPickupSequence())) && !driver.hands.pointerIsDown() &&
        Game::IdleObstacle().empty();
    // A game that starts, or a state that is entered, while play stays free is a new place to look at, once the
    // cameras have come to rest on it.
    std::vector<const void*> place{Game::RunningMiniGame()};
    for (const PnC::States::TimelineState* state : Game::ActiveStates()) place.push_back(state);
    std::vector<Vec2> view = Game::CameraView();
    const bool moving = !Game::CamerasRest(view, shown);
    if (place != where || moving) freeFrames = 0;
    where = std::move(place);
    shown = std::move(view);
    freeFrames = free ? freeFrames + 1 : 0;
    if (freeFrames == kSteadyFrames) Check("free to act");
    // Those who were still walking then are looked at where they come to stand: the girl who follows the boy.
    const bool walks = Game::AnyoneWalks();
    if (free && walks && freeFrames >= kSteadyFrames) walked = true;
    standingFrames = free && !walks && freeFrames >= kSteadyFrames ? standingFrames + 1 : 0;
    if (walked && standingFrames == kSteadyFrames) {
        walked = false;
        Check("once all stand");
    }
    if (!loading) LookAtThoughts();
    // What an autosave keeps is seen again on Continue, once those who walk have stopped.
    if (saved && !loading && onStage && !Game::AnyoneWalks()) {
        saved = false;
        Check("autosave");
    }
}

void CoverWatch::Check(std::string_view when) {
    const std::vector<Node*> characters = Characters();
    const std::string at = fmt::format("{} ({})", driver.place(), when);

    const Components::MiniGame* game = Game::RunningMiniGame();
    const std::vector<Offer> offers = game ? std::vector<Offer>() : Offers();
    const auto alike = [&](const Offer& offer, const Node* node, bool byPicture) {
        return node && std::ranges::any_of(offers, [&](const Offer& other) {
                   const Node* part = byPicture ? other.hotspot->picture.get() : &other.hotspot->node();
                   return part && node->IsBelow(*part) && AnswersAlike(offer, other);
               });
    };
    for (const Offer& offer : offers) {
        const Hotspot* hotspot = offer.hotspot;
        const Node* drawing = hotspot->picture.get();
        const Surface surface = drawing ? SurfaceOf(*drawing, kAcross) : RectangleOf(*hotspot);
        if (surface.solid.empty()) continue;
        const auto missAt = [&](Vec2 point) -> std::string {
            std::string miss = MissOf(hotspot->node(), point);
            if (!miss.empty()) return alike(offer, UiEvents::Get().TopAt(point), false) ? "" : miss;
            const Node* over = drawing ? DrawnOver(*drawing, point) : nullptr;
            if (!over || over->IsBelow(hotspot->node()) || alike(offer, over, true)) return "";
            return "the picture " + over->path();
        };
        const std::string thing = hotspot->node().path() + (drawing ? " (its picture " + drawing->name() + ")" : "");

        const Vec2 middle = MiddleOf(surface);
        if (const std::string miss = missAt(middle); !miss.empty()) {
            Report(thing, "middle",
                   fmt::format("{}: the middle, at pixel {:.0f}, {:.0f}, would hit {}", at, middle.x, middle.y, miss));
        }
        std::map<std::string, int> misses;
        std::map<std::string, int> byCharacter;
        for (const Vec2& point : surface.solid) {
            if (const std::string miss = missAt(point); !miss.empty()) ++misses[miss];
        }
        // What hides a picture is counted more finely, since a bottle or a cane is drawn in a few points across.
        const Surface seen = drawing ? SurfaceOf(*drawing, kSightAcross, true) : surface;
        for (const Vec2& point : seen.solid) {
            const Node* over = drawing ? DrawnOver(*drawing, point) : TopPictureAt(point);
            if (const Node* character = CharacterOf(over, characters)) {
                ++byCharacter[character->name()];
                ++byCharacter[std::string(kTogether)];
            }
        }
        const int all = static_cast<int>(surface.solid.size());
        const int allSeen = static_cast<int>(seen.solid.size());
        int missed = 0;
        for (const auto& [what, count] : misses) missed += count;
        if (static_cast<float>(missed) > kMostCovered * static_cast<float>(all)) {
            Report(thing, "reach",
                   fmt::format("{}: {} of its {} points are not reached: {}", at, missed, all, Counted(misses)));
        }
        LeaveOutAlone(byCharacter);
        for (const auto& [character, count] : byCharacter) {
            if (static_cast<float>(count) > kMostCovered * static_cast<float>(allSeen)) {
                Report(thing, character,
                       fmt::format("{}: {} {} of its {} points", at, Covers(character), count, allSeen));
            }
        }
    }

    for (const auto& [part, cover, count, all] : HiddenParts(offers, characters)) {
        Report(part->path(), cover, fmt::format("{}: {} {} of its {} points", at, Covers(cover), count, all));
    }

    // Nothing drawn may be hidden for the most part by a child, nor, where it is aimed at, by a HUD button, which may
    // not sit on its middle either.
    const auto lookAt = [&](const Node& thing, const Surface& surface, bool aimed) {
        std::map<std::string, int> byCover;
        for (const Vec2& point : surface.solid) {
            if (const Node* character = CharacterOf(DrawnOver(thing, point), characters)) {
                ++byCover[character->name()];
                ++byCover[std::string(kTogether)];
            } else if (const Node* button = aimed ? HudAt(point) : nullptr) {
                ++byCover["the HUD's " + button->path()];
            }
        }
        LeaveOutAlone(byCover);
        for (const auto& [cover, count] : byCover) {
            if (IsMost(count, surface.solid.size())) {
                Report(thing.path(), cover,
                       fmt::format("{}: {} {} of its {} points", at, Covers(cover), count, surface.solid.size()));
            }
        }
        if (surface.solid.empty()) return;
        const Vec2 middle = MiddleOf(surface);
        if (const Node* button = aimed ? HudAt(middle) : nullptr) {
            Report(thing.path(), "middle",
                   fmt::format("{}: the HUD's {} lies on its middle, at pixel {:.0f}, {:.0f}", at, button->path(),
                               middle.x, middle.y));
        }
    };

    // What a running game takes presses on.
    if (game) {
        for (const Node* target : Targets(*game)) lookAt(*target, SurfaceOf(*target, kAcross), true);
    }

    // The other characters, and what a game or a close-up shows, where the props are there to be looked at (on the
    // stage they are as often used up or scenery).
    std::vector<const Node*> checked;
    for (const Offer& offer : offers) {
        checked.push_back(offer.hotspot->picture ? offer.hotspot->picture.get() : &offer.hotspot->node());
    }
    if (game) std::ranges::copy(Targets(*game), std::back_inserter(checked));
    for (const auto& [sight, aimed] : Sights(game, game || InCloseUp(), characters, checked)) {
        lookAt(*sight, SurfaceOf(*sight, kSightAcross, true), aimed);
    }

    // A hotspot with no picture of its own stands for what is drawn inside it, each thing of which a child must see:
    // the jellyfish in the net, the player of the tuba.
    for (const Node* inside : DrawnInsideBareSpots(offers, characters)) {
        lookAt(*inside, SurfaceOf(*inside, kSightAcross, true), false);
    }

    // Where the children have come to stand, neither may hide much of someone to tap.
    if (!game && OnStage() && !Game::AnyoneWalks()) {
        for (const Node* person : PeopleToTap(offers, characters)) {
            const Surface surface = SurfaceOf(*person, kSightAcross, true);
            std::map<std::string, int> byCharacter;
            for (const Vec2& point : surface.solid) {
                if (const Node* character = CharacterOf(DrawnOver(*person, point), characters))
                    ++byCharacter[character->name()];
            }
            for (const auto& [character, count] : byCharacter) {
                if (static_cast<float>(count) <= kMostOfPerson * static_cast<float>(surface.solid.size())) continue;
                Report(person->path(), character + " standing",
                       fmt::format("{}: {}, where the children stand, covers {} of its {} points", at, character, count,
                                   surface.solid.size()));
            }
        }
    }

    if (!game && OnStage()) LookAtGroundEnds(characters, at);

    const auto* bag = Game::Bag();
    // So does one that an item is dragged out of, or that shuts.
    const bool bagShown = bag && (bag->isOpen() || bag->inPickupSequence() || bag->isDragging() || bag->closing());
    // In a close-up the children are out of sight.
    for (const Node* character : game || !OnStage() ? std::vector<Node*>() : characters) {
        const Surface surface = SurfaceOf(*character, kAcross);
        if (surface.solid.empty()) continue;
        std::map<std::string, int> byCharacter;
        int hidden = 0;
        std::map<std::string, int> scenery;
        for (const Vec2& point : surface.solid) {
            // A HUD button lies over everything of the stage: a child at the screen's edge stands under it. The bag
            // that shows a pickup, or that the player opened, goes again.
            const Node* button = HudAt(point);
            if (button && bagShown && button->FindAbove<PnC::Inventory::InventoryView>()) button = nullptr;
            if (button) {
                ++byCharacter["the HUD's " + button->path()];
                continue;
            }
            const Node* over = PaintedOver(*character, point);
            const Node* other = CharacterOf(over, characters);
            if (other && other != character) ++byCharacter[other->name()];
            if (over && !other && IsScenery(*over)) ++hidden, ++scenery[over->path()];
        }
        const int all = static_cast<int>(surface.solid.size());
        for (const auto& [other, count] : byCharacter) {
            if (IsMost(count, surface.solid.size())) {
                Report(character->name(), other,
                       fmt::format("{}: {} {} of its {} points", at, Covers(other), count, all));
            }
        }
        // Scenery in front is drawn to be walked behind, but not to swallow a child.
        if (hidden * 3 > all * 2) {
            Report(
                character->name(), "scenery",
                fmt::format("{}: {} of its {} points are behind the scenery: {}", at, hidden, all, Counted(scenery)));
        }
    }
}

void CoverWatch::LookAtThoughts() {
    const Rect screen = Rect::FromMinMax(Vec2(0), Screen::size());
    for (const Renderer* each : Roster<Renderer>::members()) {
        const auto* bubble = dynamic_cast<const SpriteRenderer*>(each);
        const Node& node = each->node();
        if (!bubble || !node.activeInHierarchy() || !bubble->sprite || !bubble->sprite->name().ends_with("#thought"))
            continue;
        // The bubble and the picture in it, as far as the cameras put them, on the screen or not.
        std::optional<Rect> drawn;
        for (const Camera* camera : Camera::all()) {
            for (const Renderer* renderer : Roster<Renderer>::members()) {
                if (!renderer->node().IsBelow(node) || !renderer->IsSeenBy(*camera)) continue;
                const Bounds box = renderer->bounds();
                for (const float x : {-1.f, 1.f}) {
                    for (const float y : {-1.f, 1.f}) {
                        const Vec2 corner(camera->WorldToScreenPoint(box.center + box.extents() * Vec3(x, y, 0)));
                        drawn = drawn ? Rect::FromMinMax(glm::min(drawn->min(), corner), glm::max(drawn->max(), corner))
                                      : Rect::FromMinMax(corner, corner);
                    }
                }
            }
        }
        if (!drawn || drawn->width * drawn->height <= 0) continue;
        const Vec2 low = glm::max(drawn->min(), screen.min());
        const Vec2 high = glm::min(drawn->max(), screen.max());
        const float seen = low.x < high.x && low.y < high.y ? (high.x - low.x) * (high.y - low.y) : 0;
        const float share = seen / (drawn->width * drawn->height);
        if (share < 1 - kMostCovered) {
            Report(node.path(), "screen",
                   fmt::format("{} (as it shows): only {:.0f}% of it is on the screen, from pixel {:.0f}, {:.0f} to "
                               "{:.0f}, {:.0f}",
                               driver.place(), share * 100, drawn->min().x, drawn->min().y, drawn->max().x,
                               drawn->max().y));
        }
    }
}

void CoverWatch::LookAtGroundEnds(const std::vector<Node*>& characters, const std::string& at) {
    const Vec2 screen = Screen::size();
    for (const PnC::States::TimelineState* state : Game::ActiveStates()) {
        const auto* controllable = state->freewalkControllable.get();
        const Node* leader = controllable ? &controllable->node() : nullptr;
        // Only one who walks on the ground, not a hand that is steered over a close-up.
        const auto* walker = leader ? leader->FindBelow<Tarnwick::Navigation::AgentWalker>() : nullptr;
        if (!walker || std::ranges::count(characters, leader) == 0) continue;
        const Vec3 standing = walker->node().position();
        const Surface surface = SurfaceOf(*leader, kSightAcross, true);
        const std::optional<Vec2> feet = OnScreen(standing, walker->node().layer());
        if (surface.solid.empty() || !feet) continue;
        for (const NavSurface* ground : Roster<NavSurface>::members()) {
            if (!ground->enabled() || !ground->node().activeInHierarchy()) continue;
            const WalkableArea area = ground->outlinedArea();
            const Rect bounds = area.bounds();
            // Where he stands now, and near the front and the back of the ground.
            constexpr float kInside = 5;
            for (const float y : {standing.y, bounds.min().y + kInside, bounds.max().y - kInside}) {
                for (const WalkableArea::Run& run : area.RunsAt(y)) {
                    for (const float x : {run.left + kInside, run.right - kInside}) {
                        const std::optional<Vec2> end = OnScreen(Vec3(x, y, standing.z), walker->node().layer());
                        if (!end || end->x < 0 || end->x > screen.x || end->y < 0 || end->y > screen.y) continue;
                        const Vec2 shift = *end - *feet;
                        int seen = 0;
                        std::map<std::string, int> under;
                        for (const Vec2& point : surface.solid) {
                            const Vec2 there = point + shift;
                            if (there.x < 0 || there.x > screen.x || there.y < 0 || there.y > screen.y) continue;
                            ++seen;
                            // The bag's panel, open for a moment, goes again before he could walk there.
                            const Node* button = HudAt(there);
                            if (button && !button->FindAbove<PnC::Inventory::InventoryView>())
                                ++under["the HUD's " + button->path()];
                        }
                        for (const auto& [button, count] : under) {
                            if (!IsMost(count, static_cast<std::size_t>(seen))) continue;
                            Report(leader->name(), button + " at the ground's end",
                                   fmt::format("{}: walked to the end of the ground at {:.0f}, {:.0f}, {} would be {} "
                                               "of its {} points under {}",
                                               at, x, y, leader->name(), count, seen, button));
                        }
                    }
                }
            }
        }
    }
}

void CoverWatch::Report(const std::string& thing, const std::string& cover, const std::string& what) {
    const std::string level = Game::LevelName();
    // Once for each thing and what covers it, wherever it is met again.
    if (!findings.Tell(level + "|" + thing + "|" + cover, fmt::format("covered: {}, {}: {}", level, thing, what)))
        return;
    if (!shots.empty()) {
        std::filesystem::create_directories(shots);
        Screen::Capture().SavePng(shots / fmt::format("{}-{}.png", level, findings.size()));
    }
}

void CoverWatch::Verdict() const {
    findings.Verdict("a child must reach are covered");
}

}  // namespace Drive

/*
 * Turns each node of the running mini-game into a short text every frame and compares these looks
 * to tell whether a press was answered. OnPress, called by the HUD, keeps the look of the frame
 * before the press; AfterFrame then compares until something changes, a refusal comes or time runs
 * out. While no press is pending, AfterFrame notes when each node last changed, and Changed uses
 * this to ignore what was moving already.
 */
#include "tests/drive/core/answers.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/mini_game.h"
#include "framework/core/reference_helper.h"
#include "framework/input/controls_settings.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/ui/hud/hud.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"

namespace Drive {
namespace {

using Tarnwick::Components::MiniGame;

/// As long as a child may wait for the answer to a press.
constexpr double kAnswerSeconds = 1;
/// Half a world unit, or a hundredth of a size.
constexpr float kPlaces = 2;
constexpr float kSizes = 100;

MiniGame* RunningGame() {
    for (MiniGame* each : Scenes::FindAll<MiniGame>()) {
        if (each->gameOn) return each;
    }
    return nullptr;
}

std::string Seen(const Node& node) {
    if (!node.activeInHierarchy()) return "hidden";
    const Vec3 at = node.localPosition();
    const Vec3 size = node.localScale();
    // Rounding hides small shifts: x = 3.2 becomes 6 and 3.3 becomes 7.
    std::string seen =
        fmt::format("{:.0f},{:.0f} {:.0f},{:.0f}", at.x * kPlaces, at.y * kPlaces, size.x * kSizes, size.y * kSizes);
    if (const auto* clip = node.Get<Tarnwick::ClipRefs::ClipRef>()) {
        seen += clip->isHidden() ? " clip hidden" : " " + clip->currentSequenceName();
    }
    return seen;
}

void LookBelow(const Node& node, std::map<std::string, std::string>& look) {
    look[node.path()] = Seen(node);
    for (const Node* child : node.children()) LookBelow(*child, look);
}

}  // namespace

AnswerWatch::AnswerWatch(Driver& driver) : Watch(driver) {}

AnswerWatch::~AnswerWatch() {
    // The HUD may live longer than this watch and must not call it afterwards.
    if (hud) hud->onCustomClick.RemoveAll(this);
}

void AnswerWatch::OnPress(int index) {
    // On the pad the button only shows which of its buttons to press, and the game answers that press its own way.
    if (!Tarnwick::Controls::ControlsSettings::isTouchMouse()) return;
    // A further press replaces a pending one and starts the second anew.
    if (game && game->gameOn) press = Press{index, driver.now(), last, driver.RefusalsSoFar()};
}

bool AnswerWatch::Changed(const Look& look) const {
    return std::ranges::any_of(look, [&](const auto& seen) {
        const auto moved = lastChange.find(seen.first);
        // For a press at 10.0, a node that last changed at 9.4 is ignored, and one that did at 8.5
        // counts.
        if (moved != lastChange.end() && moved->second > press->at - kAnswerSeconds) return false;
        const auto before = press->before.find(seen.first);
        return before == press->before.end() || before->second != seen.second;
    });
}

void AnswerWatch::AfterFrame() {
    if (Tarnwick::HUD::Hud* now = Tarnwick::Components::ReferenceHelper::currentHud(); now != hud.get()) {
        if (hud) hud->onCustomClick.RemoveAll(this);
        hud = now;
        if (hud) hud->onCustomClick.Add(this, &AnswerWatch::OnPress);
    }
    MiniGame* running = RunningGame();
    // Looks of another game cannot be compared, so all is forgotten. A pending press goes with
    // them: the game ending or changing is answer enough.
    if (running != game.get()) {
        game = running;
        last.clear();
        lastChange.clear();
        press.reset();
    }
    if (!game) return;

    Look look;
    LookBelow(game->node(), look);
    const double now = driver.now();
    if (press) {
        const bool answered = driver.RefusalsSoFar() != press->refusals || Changed(look);
        if (answered) {
            press.reset();
        } else if (now - press->at > kAnswerSeconds) {
            throw Failure(
                "a press on the HUD's custom button {} in {} got no answer: nothing changed in sight for {} s",
                press->index, Game::ClassName(*game), kAnswerSeconds);
        }
    }
    // Nothing is noted while a press is pending, so lastChange keeps what was known when it came.
    if (!press) {
        for (const auto& [path, seen] : look) {
            const auto before = last.find(path);
            if (before != last.end() && before->second != seen) lastChange[path] = now;
        }
    }
    last = std::move(look);
}

}  // namespace Drive

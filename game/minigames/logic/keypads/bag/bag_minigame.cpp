/*
 * Runs a keypad whose keys can each be pressed once, and gives the pad a way to press the same
 * keys. `StartGame` wakes the keys and subscribes to them, `OnClick` passes a digit to `Enter`,
 * and a finished entry starts `Win` or `Lose`, which report through `onGameOver` after a delay.
 * `onEnding` fires before that, so `BagGamepad` closes while the result still plays.
 */
#include "game/minigames/logic/keypads/bag/bag_minigame.h"

#include "framework/input/input_controller_manager.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/ui/selectors/selector.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"

namespace Vesk::MiniGames::Bag {

using namespace Tarnwick::Controls;
using Tarnwick::Settings::InputScheme;

namespace {

constexpr float kWinSeconds = 1;
constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kLastLookSeconds = 0.3f;

}  // namespace

PLATFORM_TYPE(BagMinigame, CodeMinigame);
PLATFORM_TYPE(BagGamepad, GamepadToggleMoveControls);

void BagMinigame::Describe(Type<BagMinigame>& type) {
    type.Field("hotspots", &BagMinigame::hotspots)
        .Field("images", &BagMinigame::images)
        .Field("buttons", &BagMinigame::buttons)
        .Field("AudioEventEmitters", &BagMinigame::AudioEventEmitters)
        .Field("xButton", &BagMinigame::xButton)
        .Field("loseAudio", &BagMinigame::loseAudio)
        .Field("cursorPriority", &BagMinigame::cursorPriority_);
}

void BagMinigame::OnFirstFrame() {
    MiniGame::OnFirstFrame();
    if (auto* frontEnd = input()) frontEnd->onInputControlChange.AddOnce(this, &BagMinigame::OnSchemeChange);
}

void BagMinigame::OnSchemeChange(InputScheme scheme) {
    // Pad highlights are cleared only when the player moves to mouse or touch; other schemes leave
    // them alone.
    if (scheme != InputScheme::Mouse && scheme != InputScheme::Touch) return;
    for (const auto& highlight : buttons) highlight->Select(false);
}

void BagMinigame::StartGame() {
    MiniGame::StartGame();
    for (const auto& key : hotspots) {
        key->Activate();
        key->onClick.AddOnce(this, &BagMinigame::OnClick);
        key->onPointerEnter.AddOnce(this, &BagMinigame::OnPointerEnter);
        key->onPointerLeave.AddOnce(this, &BagMinigame::OnPointerLeave);
    }
    for (const auto& cross : xButton) {
        cross->Activate();
        cross->onClick.AddOnce(this, &BagMinigame::OnClickX);
    }
}

void BagMinigame::CloseGame() {
    ending.Stop();  // or its verdict would end the next visit
    hover = false;
    ShowImages(false);
    WithdrawHotspots();
    MiniGame::CloseGame();
}

void BagMinigame::ResetGame() {
    currentString.clear();
    ShowImages(false);
    // The host also resets a game that it has just closed.
    if (gameOn) {
        for (const auto& key : hotspots) key->Activate();
    }
    MiniGame::ResetGame();
}

void BagMinigame::OnClick(Hotspot& key) {
    Log::Info("OnClick {}", key.name());
    const auto found = std::ranges::find_if(hotspots, [&](const auto& hotspot) { return hotspot.get() == &key; });
    // The key's index is its digit, so the third hotspot enters "2". `images` needs an entry for
    // each key, since `at` throws when the index is out of range.
    const auto digit = static_cast<std::size_t>(found - hotspots.begin());
    // An enabled image marks a key already used. The pad calls this method directly, so
    // deactivating the hotspot alone would not stop a second press.
    if (images.at(digit)->enabled()) return;

    const Verdict verdict = Enter(std::to_string(digit));
    images[digit]->setEnabled(true);
    key.Deactivate();
    // The sound list may be shorter than the key list or have empty places; such keys are silent.
    if (digit < AudioEventEmitters.size() && AudioEventEmitters[digit]) AudioEventEmitters[digit]->Play();
    // The used key is inactive now, so the USE cursor is withdrawn without waiting for the pointer
    // to leave.
    hover = false;

    if (verdict == Verdict::Pending) return;
    onEnding();
    ending = Start(verdict == Verdict::Right ? Win() : Lose());
}

void BagMinigame::OnClickX(Hotspot&) {
    onEnding();
    onGameOver(kRefused);
    CloseGame();
}

Routine BagMinigame::Win() {
    co_await Seconds(kWinSeconds);
    onGameOver(kOpened);
}

// Three blinks of 0.4 seconds and a last look of 0.3 put the refusal 1.5 seconds after the last
// press. Each blink switches all images, not just those entered.
Routine BagMinigame::Lose() {
    if (loseAudio) loseAudio->Play();
    for (int blink = 0; blink < kBlinks; ++blink) {
        co_await Seconds(kBlinkSeconds);
        ShowImages(false);
        co_await Seconds(kBlinkSeconds);
        ShowImages(true);
    }
    co_await Seconds(kLastLookSeconds);
    ShowImages(false);
    onGameOver(kRefused);
}

void BagMinigame::ShowImages(bool shown) {
    for (const auto& image : images) image->setEnabled(shown);
}

// Also runs in `OnCreate`, so keys and crosses stay inactive until `StartGame`.
void BagMinigame::WithdrawHotspots() {
    for (const auto& key : hotspots) {
        key->Deactivate();
        key->onClick.Remove(this, &BagMinigame::OnClick);
    }
    for (const auto& cross : xButton) {
        cross->Deactivate();
        cross->onClick.Remove(this, &BagMinigame::OnClickX);
    }
}

ActionCommand BagMinigame::getCursorCommand() const {
    return hover ? ActionCommand::USE : ActionCommand::NONE;
}

BagMinigame& BagGamepad::bag() const {
    // The reference cast throws `std::bad_cast` if the controls are attached to another kind of
    // minigame.
    return dynamic_cast<BagMinigame&>(*minigame);
}

void BagGamepad::Init() {
    // Cleared first so that a repeated `Init` does not list the highlights twice. If none is
    // selectable, `selected` keeps its earlier value.
    selectables.clear();
    for (const auto& highlight : bag().buttons) selectables.emplace_back(highlight.get());
    const auto first = std::ranges::find_if(selectables, [](const auto& item) { return item->isSelectable(); });
    if (first != selectables.end()) selected = *first;
    bag().onEnding.AddOnce(this, &BagGamepad::OnEnding);
}

void BagGamepad::OnSelectStateUse() {
    if (!bag().gameOn || !selected) return;
    // The highlight shares a node with its key, which is how the hotspot is found; a node without
    // one is ignored.
    if (auto* key = selected->transform().Get<BagMinigame::Hotspot>()) bag().OnClick(*key);
}

}  // namespace Vesk::MiniGames::Bag

/*
 * Plays the ending for the game's winner and reports through a callback how the screen was left.
 * The boy's clip runs once and finishes by itself; for the others an intro leads into a loop with
 * buttons, and a click plays the outro before the result is sent. The popup input layer is added
 * on opening and removed on hiding.
 */
#include "game/minigames/arcade/auction/win_screen.h"

#include "framework/input/input_layer_manager.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/ui/widgets/fader.h"
#include "game/minigames/arcade/auction/model/player.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Auction {

using Tarnwick::ClipRefs::WrapMode;
using Tarnwick::Controls::InputLayer;
using Tarnwick::Controls::InputLayerManager;

namespace {

/// The one winner who is only cheered: the player's own seat.
constexpr std::string_view kBoy = "boy";

}  // namespace

PLATFORM_TYPE(WinScreen, Component);

void WinScreen::Describe(Type<WinScreen>& type) {
    type.Field("winClip", &WinScreen::winClip)
        .Field("canvas", &WinScreen::canvas)
        .Field("fader", &WinScreen::fader)
        .Field("winScreenAudio", &WinScreen::winScreenAudio)
        .Operation("RestartClick", &WinScreen::RestartClick)
        .Operation("ExitClick", &WinScreen::ExitClick);
}

void WinScreen::PlayWinner(const Player& winner, std::function<void(Result)> done) {
    hiding = false;
    // Keeps only the address, so the winner must outlive the screen. It has to be set before
    // Celebrate(), which builds its clip names from it.
    player = &winner;
    onDone = std::move(done);
    if (auto* layers = InputLayerManager::S()) layers->AddLayer(InputLayer::MiniGamePopup);
    node().SetActive(true);
    fader->Show();
    Start(Celebrate());
}

std::string WinScreen::Sequence(std::string_view ending) const {
    return fmt::format("win_{}{}", player->name, ending);
}

Routine WinScreen::Celebrate() {
    winClip->Show();
    // A seat beyond the end of the list simply has no sound.
    if (player->index < std::ssize(winScreenAudio)) winScreenAudio[player->index]->Play();
    if (player->name == kBoy) {
        canvas->SetActive(false);
        co_await winClip->PlaySeqDo(Sequence(""));
        Finish(Result::Win);
        co_return;
    }
    co_await winClip->PlaySeqDo(Sequence("_in"));
    // The buttons come on only after the intro, so its clip isn't cut short by a click on them.
    canvas->SetActive(true);
    winClip->SetSequence(Sequence("_loop"), true, WrapMode::Loop);
}

void WinScreen::RestartClick() {
    // Reads and sets the flag in one step: the first click passes, and a second one during the
    // outro is ignored.
    if (std::exchange(hiding, true)) return;
    if (!node().activeInHierarchy()) return Hide();
    Start(Leave(Result::Restart));
}

void WinScreen::ExitClick() {
    if (!std::exchange(hiding, true)) Start(Leave(Result::Exit));
}

Routine WinScreen::Leave(Result result) {
    co_await winClip->PlaySeqDo(Sequence("_out"));
    Finish(result);
}

void WinScreen::Finish(Result result) {
    // Hiding comes first, so the callback finds the winner cleared and the popup layer removed.
    Hide();
    onDone(result);
}

void WinScreen::Dismiss() {
    // The winner pointer doubles as the sign that the screen is open, so a dismissal while closed
    // does nothing.
    if (player) Hide();
}

void WinScreen::Hide() {
    player = nullptr;
    if (auto* layers = InputLayerManager::S()) layers->RemoveLayer(InputLayer::MiniGamePopup);
    winClip->Hide();
    canvas->SetActive(false);
    node().SetActive(false);
    fader->Hide();
}

}  // namespace Vesk::MiniGames::Auction

/*
 * Lets the boy choose a stake and hands it to the callback given to GetBid. The button handlers
 * change the amount through ShowAmount, which keeps the labels and marks in step with it, and they
 * do nothing while the tutorial shows.
 */
#include "game/minigames/arcade/auction/bid_ui.h"

#include <algorithm>

#include "game/minigames/arcade/auction/auction_mini_game.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"
#include "platform/ui/label.h"

namespace Vesk::MiniGames::Auction {

PLATFORM_TYPE(BidUI, Component);

void BidUI::Describe(Type<BidUI>& type) {
    type.Field("miniGame", &BidUI::miniGame)
        .Field("xText", &BidUI::xText)
        .Field("amountText", &BidUI::amountText)
        .Field("cannotRaise", &BidUI::cannotRaise)
        .Field("cannotLower", &BidUI::cannotLower)
        .Field("placeBidAudio", &BidUI::placeBidAudio)
        .Field("passAudio", &BidUI::passAudio)
        .Field("raiseAudio", &BidUI::raiseAudio)
        .Field("lowerAudio", &BidUI::lowerAudio)
        .Operation("OnRaise", &BidUI::OnRaise)
        .Operation("OnLower", &BidUI::OnLower)
        .Operation("OnDo", &BidUI::OnDo)
        .Operation("OnPass", &BidUI::OnPass);
}

void BidUI::GetBid(int least, int most, std::function<void(int)> answer) {
    min = least;
    max = most;
    onBid = std::move(answer);
    ShowAmount(0);
    node().SetActive(true);
}

void BidUI::ShowAmount(int value) {
    amount = value;
    xText->SetActive(amount == 0);
    amountText->setEnabled(amount != 0);
    amountText->text = std::to_string(amount);
    if (cannotRaise) cannotRaise->SetActive(!canRaise());
    if (cannotLower) cannotLower->SetActive(amount == 0);
}

void BidUI::OnRaise() {
    if (miniGame->showingTutorial) return;
    // From 0 the first step jumps to `min`. With min 4 and max 9 the amounts run 0, 4, 5 and on to
    // 9, where they stay. std::clamp needs min <= max, so an impossible bid is held at 0 instead.
    ShowAmount(max < min ? 0 : std::clamp(amount + 1, min, max));
    PlayIfSet(raiseAudio);
}

void BidUI::OnLower() {
    if (miniGame->showingTutorial) return;
    ShowAmount(max < min || amount <= min ? 0 : amount - 1);
    PlayIfSet(lowerAudio);
}

void BidUI::OnDo() {
    if (miniGame->showingTutorial) return;
    if (amount > 0) PlayIfSet(placeBidAudio);
    // The panel closes before the answer goes out, so a panel opened again by the callback would
    // stay open. An amount of 0 is answered like a pass, but without a sound.
    Hide();
    onBid(amount);
}

void BidUI::OnPass() {
    if (miniGame->showingTutorial) return;
    Hide();
    PlayIfSet(passAudio);
    onBid(0);
}

}  // namespace Vesk::MiniGames::Auction

// `bid`: plays the boy's seat of the card auction on its panel.

#include <algorithm>
#include <cstdio>

#include "game/minigames/arcade/auction/auction_mini_game.h"
#include "game/minigames/arcade/auction/bid_ui.h"
#include "game/minigames/arcade/auction/model/auction_controller.h"
#include "game/minigames/arcade/auction/strategy/player_strategy.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using namespace Vesk::MiniGames::Auction;

// From this value on, `GoodBid` no longer weighs the price.
constexpr int kLeastCardWorthAll = 10;
constexpr int kMostGames = 40;

/// Everything for a high card, and for another only what leaves it cheap. 0 passes.
int GoodBid(const Player& boy) {
    const Strategy::PlayerStrategy& view = *boy.strategy;
    const int value = boy.controller.stageCard->value;
    if (!view.hasMoneyToBid()) return 0;
    // The sure bid may exceed the purse, so it is capped at the boy's coins.
    if (view.winningCard() || value >= kLeastCardWorthAll) return std::min(view.sureWinBid(), boy.coins);
    // Half is rounded down: for a card worth 9 he bids up to 4 and passes when 5 is needed.
    return view.minWinBid() <= value / 2 ? view.minWinBid() : 0;
}

// Goes one step at a time and reads the panel again after each, so it can start from any amount.
// An amount of 0 is offered like any other.
void Enter(Driver& driver, const BidUI& panel, int amount) {
    for (int presses = 0; panel.amount != amount; ++presses) {
        // Ends a loop that would never arrive: with a maximum of 10, it gives up after 11 presses.
        if (presses > panel.max) throw Failure("the panel does not go to {}", amount);
        const bool raise = panel.amount < amount;
        if (driver.hands.usePointer()) {
            Activate(driver, Target(raise ? "Raise" : "Lower"), Hands::kTapSeconds);
        } else {
            driver.hands.Push({0, raise ? 1 : -1});
        }
    }
    Activate(driver, Target("Offer"), Hands::kTapSeconds);
}

/// Until somebody has won.
void PlayGame(Driver& driver, const AuctionMiniGame& game, bool toWin) {
    // Looked up anew each time, as a missing panel is how the wait below knows that others are
    // bidding.
    const auto ownPanel = [&] { return game.node().FindBelow<BidUI>(); };
    for (;;) {
        driver.WaitFor(
            [&] { return game.winScreen->player || (ownPanel() && !game.paused()) ? "" : "others are bidding"; });
        // Comes before the bid, because the wait also ends when the auction is over.
        if (const Player* winner = game.winScreen->player) {
            fmt::print("auction won by {}\n", winner->name);
            std::fflush(stdout);
            return;
        }
        Enter(driver, *ownPanel(), toWin ? GoodBid(game.auctionController->currentPlayer()) : 0);
    }
}

void Bid(Driver& driver, Words& words) {
    const bool toWin = !words.Take("nothing");
    driver.hands.Wake();
    const auto* game = dynamic_cast<const AuctionMiniGame*>(Game::RunningMiniGame());
    if (!game) throw Failure("no auction is running");
    for (int games = 0; games < kMostGames; ++games) {
        PlayGame(driver, *game, toWin);
        // With "nothing", one auction is enough, whoever wins it; otherwise he plays on until the
        // winner is the player's own seat.
        if (!toWin || game->winScreen->player->playerControlled) return;
        Activate(driver, Target("Again"), Hands::kTapSeconds);
        // Without this wait, `PlayGame` could take the last winner for the new auction's.
        driver.Until("a new auction", [&] { return !game->winScreen->player; });
    }
    throw Failure("the boy has lost {} auctions in a row", kMostGames);
}
DRIVE_COMMAND("bid [nothing]", Bid);

}  // namespace
}  // namespace Drive

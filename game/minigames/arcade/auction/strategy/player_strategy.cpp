/*
 * Chooses a computer seat's move from the live state of the controller, without remembering
 * anything between turns. The base rules are tried in order: pass if the highest bid can't be
 * beaten, go for a card that wins the game, then block rivals who could win with it. When they
 * return false, the default strategy chooses by the card's value and a random draw.
 */
#include "game/minigames/arcade/auction/strategy/player_strategy.h"

#include <algorithm>

#include "game/minigames/arcade/auction/model/auction_controller.h"
#include "platform/math/random.h"

namespace Vesk::MiniGames::Auction::Strategy {
namespace {

constexpr int kLeastFairCard = 7;
constexpr int kLeastHighCard = 10;
/// How often a card below the high ones is passed over.
constexpr int kDropOutPercent = 30;

}  // namespace

// The destructor is pure virtual, yet it needs this body because destructors of derived classes
// call it.
PlayerStrategy::~PlayerStrategy() = default;

Player& PlayerStrategy::player() const {
    return *controller.players.at(id);
}

int PlayerStrategy::highestBid() const {
    return controller.highestBid();
}

int PlayerStrategy::missingPoints() const {
    return controller.goalPoints - player().points;
}

bool PlayerStrategy::winningCard() const {
    // With a goal of 30 and 22 points, 8 are missing, so a card of 8 or more wins.
    return controller.stageCard->value >= missingPoints();
}

bool PlayerStrategy::hasMoneyToBid() const {
    // Strict, because matching the highest bid doesn't lead: 5 coins against a bid of 5 are not
    // enough.
    return highestBid() < player().coins;
}

bool PlayerStrategy::HasActed(const Player& seat) const {
    return seat.lastRoundPlayed == controller.round;
}

std::vector<Player*> PlayerStrategy::playersAfterMe() const {
    std::vector<Player*> later;
    for (const auto& seat : controller.players) {
        if (seat->index != id && !HasActed(*seat)) later.push_back(seat.get());
    }
    return later;
}

// Takes the larger of the least leading bid and the coins of each rival still to act. With a
// highest bid of 3 and rivals holding 5 and 2, the result is 5, which the richer one can only
// equal. It can exceed this seat's own coins, hence hasMoneyForSureBid().
int PlayerStrategy::sureWinBid() const {
    int bid = minWinBid();
    for (const Player* rival : playersAfterMe()) bid = std::max(bid, rival->coins);
    return bid;
}

bool PlayerStrategy::hasMoneyForSureBid() const {
    return player().coins >= sureWinBid();
}

std::vector<Player*> PlayerStrategy::OtherCanWinThisRound() const {
    std::vector<Player*> threats;
    for (const auto& rival : controller.players) {
        if (rival->index == id || !rival->strategy->winningCard()) continue;
        // One who has passed, but could have paid, is feared all the same.
        const bool staked = HasActed(*rival) && rival->bidCoins > 0;
        if (staked || rival->strategy->hasMoneyToBid()) threats.push_back(rival.get());
    }
    return threats;
}

bool PlayerStrategy::PlayTurn() {
    if (&player() != &controller.currentPlayer()) {
        Log::Warning("Player out of turn");
        return false;
    }
    if (!hasMoneyToBid()) {
        player().Pass();
        return true;
    }
    if (winningCard()) {
        // Without enough for a sure win it stakes everything: 4 coins against a sure bid of 6 give
        // a bid of 4.
        player().PlaceBid(hasMoneyForSureBid() ? sureWinBid() : player().coins);
        return true;
    }
    return PreventWinningTurn();
}

bool PlayerStrategy::PreventWinningTurn() {
    const std::vector<Player*> threats = OtherCanWinThisRound();
    // Nobody to block: no bid is made, and the choice passes to the derived class.
    if (threats.empty()) return false;
    int bid = 1;
    for (const Player* rival : threats) bid = std::max(bid, HasActed(*rival) ? rival->bidCoins + 1 : rival->coins);
    player().PlaceBid(bid);
    return true;
}

bool PlayerStrategyDefault::PlayTurn() {
    if (PlayerStrategy::PlayTurn()) return true;
    const int value = controller.stageCard->value;
    const bool hesitates = Random::shared().Range(0, 100) < kDropOutPercent;  // drawn for every card
    // Only cards below 10 can be dropped; for a 12 the draw has no effect.
    if (hesitates && value < kLeastHighCard) {
        player().Pass();
    } else {
        player().PlaceBid(BidFor(value));
    }
    return true;
}

int PlayerStrategyDefault::BidFor(int cardValue) const {
    if (cardValue >= kLeastHighCard) return sureWinBid();
    // Cards from 7 to 9 get a random offer. The upper argument is one past the sure bid, so bounds
    // of 4 and 6 are passed as 4 and 7.
    if (cardValue >= kLeastFairCard) return Random::shared().Range(minWinBid(), sureWinBid() + 1);
    return minWinBid();
}

}  // namespace Vesk::MiniGames::Auction::Strategy

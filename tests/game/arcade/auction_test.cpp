/*
 * Tests the card auction on two levels. Table runs the bare rules with no scene objects to wait
 * for, which makes thousands of games affordable, and checks coins, points, turn order and the
 * opponents' bids. AuctionScene loads the real table and checks clips, the bid panel, the
 * tutorial, restarts and the win screen. A round runs the same way on both: four seats bid in
 * turn, EndRound settles the card and the stakes, and NextRound deals again. In the scene the
 * fourth seat, the boy, waits for the panel, which gives the tests a fixed point to act from.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/auction/auction_mini_game.h"
#include "game/minigames/arcade/auction/bid_ui.h"
#include "game/minigames/arcade/auction/model/auction_controller.h"
#include "game/minigames/arcade/auction/renderers/card_renderer.h"
#include "game/minigames/arcade/auction/renderers/carpet_area_renderer.h"
#include "game/minigames/arcade/auction/renderers/player_renderer.h"
#include "game/minigames/arcade/auction/strategy/player_strategy.h"
#include "game/minigames/arcade/auction/win_screen.h"
#include "platform/math/random.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::Auction {
namespace {

constexpr int kSeats = 4;
constexpr int kBoy = 3;

/// A game with no table to wait for.
class Table {
public:
    // CreateGame has to come first, as NewGame deals to the players and the deck that it sets up.
    Table() {
        game.CreateGame();
        game.NewGame();
    }

    Player& seat(int index) const { return *game.players.at(index); }

    // Bids for whoever's turn it is, so calls in a row go round the table. PlaceBid may cut or
    // refuse the amount, and the turn passes on in either case.
    void Bid(int amount) const {
        Player& bidder = game.currentPlayer();
        bidder.PlaceBid(amount);
        bidder.AdvanceTurn();
    }

    void LetBidderPlay() const {
        Player& bidder = game.currentPlayer();
        bidder.strategy->PlayTurn();
        bidder.AdvanceTurn();
    }

    // Stakes leave the purse when they are placed, so both have to be added to get a sum that
    // bidding does not change.
    int coinsInPlay() const {
        int coins = 0;
        for (const auto& player : game.players) coins += player->coins + player->bidCoins;
        return coins;
    }

    AuctionController game;
};

TEST(Auction, ThousandsOfGamesEndWithEveryCoinAccountedFor) {
    constexpr int kGames = 5000;
    constexpr int kMostRounds = 100;
    const TestScene scene;
    int boyWins = 0;
    for (int seed = 0; seed < kGames; ++seed) {
        SCOPED_TRACE(seed);
        // A new seed for each game makes a failure repeatable from the number in the trace.
        Random::shared() = Random(seed);
        const bool boyIsWild = seed % 2 == 1;
        Table table;
        AuctionController& game = table.game;
        const Player* winner = nullptr;
        game.onWinGame.Add([&](Player& player) { winner = &player; });

        int spent = 0;
        std::array<int, kSeats> points{};
        while (!winner) {
            // Turns a game that would never end into a failure instead of a hang.
            ASSERT_LT(game.round, kMostRounds);
            // Each seat starts with the initial coins and gets one more per round. With 10 initial
            // coins, round 3 gives 4 * 13 = 52 coins handed out so far.
            const int minted = kSeats * (game.initialCoins + game.round);
            for (int turn = 0; turn < kSeats; ++turn) {
                // The opening seat moves on by one each round: in round 2 the order is 2, 3, 0, 1.
                ASSERT_EQ(game.currentPlayerIndex(), (game.round + turn) % kSeats);
                const bool wild = boyIsWild && game.currentPlayerIndex() == kBoy;
                // The range goes below zero and beyond most purses, so the rules have to cope with
                // amounts that no sensible bidder would offer.
                wild ? table.Bid(Random::shared().Range(-2, 20)) : table.LetBidderPlay();
                ASSERT_EQ(table.coinsInPlay(), minted - spent);
            }
            // The highest bid and its winner must be read before EndRound, which sets the stakes
            // back to 0. Only the winning stake leaves the game; the others go back to their
            // owners. A highest bid of 0 means that nobody takes the card.
            spent += game.highestBid();
            if (game.highestBid() > 0) points.at(game.GetBidWinner().index) += game.stageCard->value;
            game.EndRound();
            ASSERT_EQ(table.coinsInPlay(), minted - spent);
            for (const auto& player : game.players) {
                ASSERT_GE(player->coins, 0);
                ASSERT_EQ(player->bidCoins, 0);
                ASSERT_EQ(player->points, points.at(player->index));
            }
            game.NextRound();
        }
        // The winner, and nobody else, has reached the goal.
        for (const auto& player : game.players) ASSERT_EQ(player->points >= game.goalPoints, player.get() == winner);
        boyWins += !boyIsWild && winner->playerControlled;
    }
    // Only the 2500 games with even seeds count here. A fair quarter would be 625 wins, and the
    // limit is half of that, 312, which leaves room for chance.
    EXPECT_GT(boyWins, kGames / 2 / 8) << "the last seat has a fair chance against its equals";
}

TEST(Auction, ABidIsCutToThePurseAndMustLead) {
    const TestScene scene;
    const Table table;
    // Seat 0 opens the first round, so this bid must neither stake coins nor move the turn on.
    table.seat(2).PlaceBid(7);  // out of turn
    table.seat(2).AdvanceTurn();
    // Seat 0 leads with 2, and seat 1 only matches it and stakes nothing. Seat 2 asks for 12 and
    // is cut to its purse of 10; seat 3 is cut from 11 to 10, no longer leads, and stakes nothing.
    for (const int amount : {2, 2, 12, 11}) table.Bid(amount);
    for (const auto& [seat, stake] : {std::pair{0, 2}, {1, 0}, {2, 10}, {3, 0}}) {
        EXPECT_EQ(table.seat(seat).bidCoins, stake) << "seat " << seat;
    }
}

TEST(Auction, AFreshDeckFollowsEighteenCardsThatNobodyWanted) {
    const TestScene scene;
    Table table;
    std::set<std::pair<int, Card::Sign>> seen;
    for (int round = 0; round < 18; ++round) {
        seen.emplace(table.game.stageCard->value, table.game.stageCard->sign);
        for (int turn = 0; turn < kSeats; ++turn) table.Bid(0);
        table.game.EndRound();
        table.game.NextRound();
    }
    EXPECT_EQ(seen.size(), 18U);
    // The eighteenth NextRound finds the deck empty, takes a new one of 18 cards and lays one on
    // the table, which leaves 17.
    EXPECT_EQ(table.game.deck->cards.size(), 17U);
    EXPECT_EQ(table.seat(0).points, 0);
}

TEST(AuctionBidder, BidsByTheCardAndByWhoCouldWin) {
    struct Case {
        const char* name;
        int card;
        int openingBid;  ///< of seat 0; the bidder is seat 1
        std::array<int, kSeats> coins;
        std::array<int, kSeats> points;
        std::set<int> stakes;
    };
    // Seat 0 has already bid, so only seats 2 and 3 can still answer. In the sure win their
    // richest purse is 8, and a stake of 8 cannot be beaten. Against a rival to come, 7 matches
    // that rival's whole purse; against one who has staked 4, 5 is enough, and after one who has
    // passed, 1 is.
    const Case kCases[] = {
        {"broke", 13, 5, {10, 5, 10, 10}, {0, 29, 0, 0}, {0}},
        {"sure win", 7, 0, {10, 9, 4, 8}, {0, 24, 0, 0}, {8}},
        {"all in", 7, 0, {10, 6, 4, 8}, {0, 24, 0, 0}, {6}},
        {"rival to come", 5, 2, {10, 10, 7, 9}, {0, 10, 25, 0}, {7}},
        {"rival has staked", 6, 4, {10, 6, 9, 9}, {25, 10, 0, 0}, {5}},
        {"rival has passed", 13, 0, {10, 10, 9, 9}, {25, 10, 0, 0}, {1}},
        {"high card", 11, 0, {10, 10, 11, 3}, {}, {10}},
        {"fair card", 8, 2, {10, 10, 5, 3}, {}, {0, 3, 4, 5}},
        {"low card", 6, 3, {10, 10, 9, 9}, {}, {0, 4}},
    };
    const TestScene scene;
    for (const Case& test : kCases) {
        std::set<int> stakes;
        // Some bids are drawn at random, so many attempts gather the stakes into a set. The
        // comparison works both ways: no unlisted stake may turn up, and no listed one may be
        // missing.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const Table table;
            table.game.stageCard->value = test.card;
            for (const auto& player : table.game.players) {
                player->coins = test.coins.at(player->index);
                player->points = test.points.at(player->index);
            }
            // The opening bid comes after the purses are filled, because a bid is cut to the purse
            // it is paid from.
            table.Bid(test.openingBid);
            table.LetBidderPlay();
            stakes.insert(table.seat(1).bidCoins);
        }
        EXPECT_EQ(stakes, test.stakes) << test.name;
    }
}

class AuctionScene : public testing::Test {
protected:
    AuctionScene() {
        scene.Frames();
        game.StartGame();
    }

    // Reads the pointer anew on each call, so a test holds no reference across a restart of the
    // game.
    AuctionController& controller() const { return *game.auctionController; }
    // The panel opens when the boy's turn comes. A failed assertion leaves only this helper, and
    // the macro requires a function that returns void.
    void AwaitPanel() {
        ASSERT_TRUE(scene.RunUntil([this] { return panel.node().active(); }));
    }

    // The scene has to be declared before the two references, since members are initialised in
    // that order and both are looked up in it.
    TestScene scene{"- include: scenes/sea_up/auction"};
    AuctionMiniGame& game = scene.Find<AuctionMiniGame>();
    BidUI& panel = scene.Find<BidUI>();
};

// A clip with a missing sequence would show up only when that bid or card came along in play.
// Going through all the names here, with checks that do not stop the test, reports the missing
// ones together.
TEST_F(AuctionScene, EveryClipHasTheSequencesThatTheTableAsksFor) {
    const auto& carpet = *game.carpetAreaRenderer;
    const auto expect = [](const auto& clip, const std::string& name) { EXPECT_TRUE(clip->GetSequence(name)) << name; };
    for (const auto& seat : game.playerRenderers) {
        for (int amount = 0; amount <= 5; ++amount) {
            for (const char* ending : {"", "_idle"}) {
                expect(seat->playerClip, seat->placeBidSequence(amount) + ending);
                expect(seat->coinClip, seat->placeBidSequence(amount) + ending);
            }
            // A stake of 0 puts no coins on the table, so there is no sequence for losing it.
            if (amount > 0) expect(seat->coinClip, seat->loseBidSequence(amount));
        }
        // The temporary deck lives until the loop ends, because the loop binds directly to one of
        // its members.
        for (const CardPtr& card : Deck().cards) {
            expect(seat->playerClip, seat->winBidSequence(*card));
            for (const auto& name :
                 {carpet.inSequenceTemplate, carpet.idleSequenceTemplate, carpet.takeSequenceTemplate}) {
                expect(carpet.cardClip, Renderers::CarpetAreaRenderer::FormatSequence(name, *card, seat->player()));
            }
        }
    }
}

TEST_F(AuctionScene, ThePanelStepsFromNothingThroughWhatCanBeBid) {
    // Each amount, and whether the raise button shows that it cannot go higher (x) or the lower one lower (_).
    const auto amounts = [this](int min, int max, std::string_view presses) {
        const auto dimmed = [this] {
            return std::string(panel.cannotRaise->active() ? "x" : "") + (panel.cannotLower->active() ? "_" : "");
        };
        panel.GetBid(min, max, [](int) {});
        std::string shown = dimmed();
        for (const char press : presses) {
            press == '+' ? panel.OnRaise() : panel.OnLower();
            shown += std::to_string(panel.amount) + dimmed();
        }
        return shown;
    };
    // Starting at 0, the first raise jumps to the minimum of 3 and the raises stop at 5. On the
    // way down, the step below 3 is 0, as 1 and 2 cannot be bid. When the minimum is above the
    // maximum, as with 4 and 2, only 0 remains and both buttons are dimmed.
    EXPECT_EQ(amounts(3, 5, "++++----"), "_345x5x430_0_");
    EXPECT_EQ(amounts(4, 2, "+-"), "x_0x_0x_");
    EXPECT_EQ(amounts(1, 1, "+-"), "_1x0_");
}

TEST_F(AuctionScene, EveryGamePlaysByTheScenesValues) {
    game.cardValues = {12, 13};
    game.goalPoints = 20;
    game.initialCoins = 4;
    // The values set above take effect with a new start. Right after it no card has been laid out,
    // so the deck is still whole: two values, two cards of each.
    game.StartGame();
    EXPECT_EQ(controller().goalPoints, 20);
    for (const auto& player : controller().players) EXPECT_EQ(player->coins, 4);
    std::multiset<int> values;
    for (const CardPtr& card : controller().deck->cards) values.insert(card->value);
    EXPECT_EQ(values, (std::multiset<int>{12, 12, 13, 13}));
}

TEST_F(AuctionScene, NobodyIsShownTakingACardThatAllPassedOn) {
    // Empty purses force the opponents to pass, so the boy's pass makes it a round without a bid.
    for (const auto& player : controller().players) player->coins = 0;
    AwaitPanel();
    panel.OnPass();
    ASSERT_TRUE(scene.RunUntil([this] { return controller().round == 1; }));
    EXPECT_TRUE(game.carpetAreaRenderer->cardClip->isHidden());
    scene.Run(1);
    for (const auto& seat : game.playerRenderers) EXPECT_TRUE(seat->cardClipClip->isHidden());
}

TEST_F(AuctionScene, TheTutorialHaltsTheTableAndAnEarlierOpeningDoesNotCloseIt) {
    game.OnInfoClick();
    const float length = game.tutorialClip->clipDuration();
    scene.Run(length - 2);
    // Two seconds before the tutorial clip would end, the table has still not laid out its first
    // card.
    EXPECT_FALSE(controller().stageCard);
    game.OnUseClick();
    game.OnUseClick();
    AwaitPanel();

    game.OnInfoClick();
    game.OnUseClick();
    ASSERT_TRUE(scene.RunUntil([this] { return !game.paused(); }));
    scene.Run(2);
    game.OnInfoClick();
    // The earlier opening lies more than 2 seconds back, so a timer left over from it would run
    // out before this point and close the new tutorial. The pass pressed while the table is halted
    // must not end the boy's turn.
    scene.Run(length - 0.5);
    panel.OnPass();
    EXPECT_TRUE(game.paused());
    EXPECT_TRUE(controller().players[kBoy]->isActivePlayer);
}

TEST_F(AuctionScene, RestartingOrClosingAtTheEndOfARoundSettlesNothing) {
    // Reset comes before close because the second pass needs a running game that opens the panel
    // again.
    for (const auto leave : {&AuctionMiniGame::ResetGame, &AuctionMiniGame::CloseGame}) {
        AwaitPanel();
        panel.OnPass();
        // All four seats have played but the round is not settled yet, which is the moment when a
        // pending step could still hand out the card.
        ASSERT_TRUE(scene.RunUntil([this] { return controller().turn == kSeats; }));
        (game.*leave)();
        // After a reset the new game goes on until the boy has to bid and then waits for him, so
        // even 20 seconds leave it in round 0.
        scene.Run(20);
        EXPECT_EQ(controller().round, 0);
        for (const auto& player : controller().players) EXPECT_EQ(player->points, 0);
    }
}

TEST_F(AuctionScene, TheWinScreenCheersTheBoyAndAsksAnyOtherWinnerWhatNext) {
    using Result = WinScreen::Result;
    WinScreen& screen = *game.winScreen;
    std::vector<Result> results;
    const auto answer = [&](Result result) { results.push_back(result); };

    // The boy is known by his name, whoever steers him.
    const Player boy(controller(), kBoy, "boy", false);
    screen.PlayWinner(boy, answer);
    // The boy's cheer reports its result by itself, with no click, and the screen then hides.
    ASSERT_TRUE(scene.RunUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector{Result::Win});
    EXPECT_FALSE(screen.node().active());

    screen.PlayWinner(*controller().players.at(2), answer);
    ASSERT_TRUE(scene.RunUntil([&] { return screen.canvas->active(); }));
    // The first click decides, and the second one must not add another result.
    screen.ExitClick();
    screen.RestartClick();
    scene.Run(10);
    EXPECT_EQ(results, (std::vector{Result::Win, Result::Exit}));
    EXPECT_FALSE(screen.node().active());
}

TEST(AuctionCard, FliesToTheWinnerAndIsBackInPlaceOnceTheTutorialHasEnded) {
    TestScene scene(R"(
- include: scenes/sea_up/auction
- {name: Token, at: [10, 20], rotation: 15, CardRenderer: {}}
- {name: Winner, at: [300, 200], rotation: 90}
)");
    scene.Frames();
    auto& game = scene.Find<AuctionMiniGame>();
    auto& token = scene.Find<Renderers::CardRenderer>("Token");
    const Node& winner = scene.Get("Winner");
    const Quat start = token.node().rotation();
    // The token joins the game's renderers before the start, so a restart of the game reaches it
    // as well.
    game.cardRenderers.emplace_back(&token);
    game.StartGame();
    const auto at = [&](const Node& place) {
        return glm::distance(token.node().position(), place.position()) < 0.01f &&
               std::abs(glm::dot(token.node().rotation(), place.rotation())) > 0.9999f;
    };

    // The second flight is cut short by a restart of the game, which leaves the token where it is.
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        const CardPtr card = Deck().cards.front();
        token.CardIn(card);
        EXPECT_TRUE(token.IsCard(card));
        int done = 0;
        // The tutorial opens before the card is won. The flight itself goes on, but its end, with
        // the callback and the return to the table, has to wait until the tutorial is gone.
        game.OnInfoClick();
        ASSERT_TRUE(game.showingTutorial);
        token.WinBid(scene.Get("Winner"), [&] { ++done; });
        scene.Run(1.5);
        EXPECT_TRUE(at(winner)) << "it flies while the tutorial shows";
        game.OnUseClick();
        ASSERT_TRUE(scene.RunUntil([&] { return !game.showingTutorial; }));
        if (restart) game.ResetGame();
        scene.Run(1);
        EXPECT_TRUE(at(winner));
        EXPECT_EQ(done, 0);
        scene.Run(0.5);
        // The callback comes between 1 and 1.5 seconds after the tutorial ends. A restart drops
        // it, and the token still holds its card.
        EXPECT_EQ(done, restart ? 0 : 1);
        EXPECT_EQ(token.IsCard(card), restart);
        if (!restart) {
            // The plain flight comes first in the loop because it brings the token home, ready for
            // the second one.
            EXPECT_EQ(Vec2(token.node().position()), Vec2(10, 20));
            EXPECT_EQ(token.node().rotation(), start);
        }
    }
}

}  // namespace
}  // namespace Vesk::MiniGames::Auction

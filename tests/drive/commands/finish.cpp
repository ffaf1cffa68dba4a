// Getting through a chapter with no walkthrough: the proof that wherever play has led, it can still be won.

#include <algorithm>
#include <map>

#include "framework/core/mini_game.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/scene/areas/hotspot.h"
#include "framework/ui/hints/hint_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "tests/drive/commands/bag.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/registry.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using PnC::Interactions::InteractionItem;

constexpr int kMostMoves = 250;
/// A move that cannot be made this soon is given up for another.
constexpr double kPatience = 6;

/// A child who takes every skip there is, and otherwise tries whatever has been tried least.
class Explorer {
public:
    explicit Explorer(Driver& driver) : driver(driver) {}

    void MakeAMove() {
        std::vector<std::string> moves = Moves();
        if (moves.empty()) moves = {"wait 2"};
        const std::string move = *std::ranges::min_element(moves, {}, [this](const auto& line) { return tries[line]; });
        if (move != "skip") ++tries[move];
        Log::Info("drive: trying {}", move);
        try {
            driver.RunLine(move);
        } catch (const Failure& failure) {
            Log::Info("drive: {}", failure.what());
            ++tries[move];
            if (driver.hands.pointerIsDown()) driver.hands.PointerUp();
        }
        driver.Wait(1);
        WaitOutTheWalk();
    }

private:
    /// A move chosen on the way to a hotspot would count as tried, though it can no longer be made on arrival.
    void WaitOutTheWalk() {
        const auto walks = [](const auto* state) { return state->activeInteraction != nullptr; };
        const double end = driver.now() + kPatience;
        while (driver.now() < end && std::ranges::any_of(Game::ActiveStates(), walks)) driver.Wait(1);
    }

    static std::vector<std::string> Moves() {
        if (Game::TopLayer() == Controls::InputLayer::HintsPopup) return {"tap screen"};
        const auto* hints = Scenes::Find<Hints::HintManager>();
        const Hints::Hint* hint = hints && hints->hasHint() ? hints->GetHint() : nullptr;
        if (hint && (hint->canSkipMinigame() || hint->skipInteraction)) return {"skip"};

        std::vector<std::string> moves;
        for (auto* state : Game::ActiveStates()) {
            for (const InteractionItem* item : state->interactionsItems()) AddMoves(*item, moves);
            if (state->showBackButton) moves.emplace_back("tap BackButton");
        }
        return moves;
    }

    /// On a long stage, a walk that brings the node into view; empty when it is not off to one side.
    static std::string StrollTowards(const Node& node) {
        if (OnScreen(node.position(), node.layer())) return "";
        const bool toTheRight = node.position().x > Camera::main()->node().position().x;
        return fmt::format("tap screen@{},0.2; wait 3", toTheRight ? 0.9 : 0.1);
    }

    static void AddMoves(const InteractionItem& item, std::vector<std::string>& moves) {
        for (const auto& hotspot : item.hotspots) {
            if (!hotspot || !hotspot->node().activeInHierarchy()) continue;
            const std::string target = "\"/" + hotspot->node().path() + "\"";
            if (const std::string stroll = StrollTowards(hotspot->node()); !stroll.empty()) {
                moves.push_back(stroll);
            } else if (item.waitsForItem()) {
                for (const auto& thing : item.inventoryItems) {
                    if (thing && thing->inInventory()) moves.push_back("drag " + thing->name() + " " + target);
                }
            } else if (item.swipeDirection != PnC::Area::Hotspot::Direction::None) {
                std::string way = EnumName(item.swipeDirection);
                way[0] = static_cast<char>(std::tolower(way[0]));
                moves.push_back("swipe " + target + " " + way);
            } else if (item.conditionsOk()) {
                moves.push_back("tap " + target);
            }
        }
    }

    Driver& driver;
    std::map<std::string, int> tries;
};

void Finish(Driver& driver, Words& /*words*/) {
    driver.hands.SwitchTo(Device::Touch);
    driver.WaitFor(Game::LoadingObstacle);
    const std::string level = Game::LevelName();
    const double limit = std::exchange(driver.timeLimit, kPatience);
    Explorer explorer(driver);
    for (int move = 0; move < kMostMoves && Game::LevelName() == level && Game::LoadingObstacle().empty(); ++move) {
        explorer.MakeAMove();
    }
    driver.timeLimit = limit;
    driver.WaitFor(Game::LoadingObstacle);
    if (Game::LevelName() == level) throw Failure("found no way through {}", level);
}

DRIVE_COMMAND("finish", Finish);

}  // namespace
}  // namespace Drive

/*
 * Builds the shipped robot kit through its parts' own drag and interaction calls, and tests the
 * order of assembly, the screwed box, the cursor, the book and the previews. Move detaches a part
 * from its parent, asks both sides whether they fit, and drops it on the slot or on nothing.
 * Completion needs both the joints and the power, and is read from the outcomes the fixture
 * collects. The tests of closing and of the book send pad commands through Press.
 */
#include <gtest/gtest.h>

#include "framework/input/input_controller_manager.h"
#include "framework/ui/cursor/cursor_man.h"
#include "game/minigames/assembly/robot/ikea_book_controller.h"
#include "game/minigames/assembly/robot/ikea_control.h"
#include "game/minigames/assembly/robot/ikea_level.h"
#include "game/minigames/assembly/robot/ikea_minigame.h"
#include "game/minigames/assembly/robot/parts/circuit_box.h"
#include "game/minigames/assembly/robot/parts/container.h"
#include "game/minigames/assembly/robot/parts/screw.h"
#include "game/minigames/assembly/robot/renderers/ikea_part_renderer.h"
#include "tests/support/test_scene.h"

namespace Vesk::MiniGames::Ikea {
namespace {

using Controls::ActionCommand;
using Controls::InputLayer;
using Tarnwick::HUD::CursorMan;

/// The shipped kit. With no game settings the controls are the pad's.
class Robot : public testing::Test {
protected:
    Robot() {
        scene.Frames(2);
        game.onGameOver.Add([this](int outcome) { outcomes.push_back(outcome); });
        game.StartGame();
    }

    // Looks among inactive parts too, and throws on an unknown name so that a misspelt one fails
    // at once.
    IkeaPart& Part(std::string_view name) const {
        for (IkeaPart* part : Scenes::FindAll<IkeaPart>(Search::IncludeInactive)) {
            if (part->name() == name) return *part;
        }
        throw std::out_of_range(std::string(name));
    }

    /// Carries what the first part gives to the second, as the drag state does. False when it was refused.
    bool Move(std::string_view from, std::string_view to) {
        IkeaPart& part = *Part(from).GetDraggable();
        IkeaPart& slot = Part(to);
        // parentPart is cleared before the old parent lets go, so the part no longer names a
        // parent when DetachChild runs.
        if (IkeaPart* parent = std::exchange(part.parentPart, nullptr)) parent->DetachChild(part);
        part.BeginDrag({});
        // Both ends have a say: the part must list the slot, and the slot must be able to take it
        // now. A refused part is still dropped, on nothing, so that its drag ends.
        const bool taken = part.Lists(slot) && slot.CanConnect(part);
        part.EndDrag(taken ? &slot : nullptr);
        return taken;
    }

    void Turn(std::string_view screw) const { Part(screw).DoInteractionEnd(&Part("Driver")); }
    static void Press(ActionCommand command) { IkeaControl::input().onActionCommand(InputLayer::MiniGame, command); }

    TestScene scene{"- {prefab: input/front_end}\n- {include: scenes/space/robot}"};
    IkeaMinigame& game = scene.Find<IkeaMinigame>();
    IkeaControl& control = scene.Find<IkeaControl>();
    IkeaBookController& book = scene.Find<IkeaBookController>();
    Parts::CircuitBox& box = scene.Find<Parts::CircuitBox>();
    std::vector<int> outcomes;
};

TEST_F(Robot, TakesPartsOnlyInTheOrderOfItsJointsAndIsFinishedOnce) {
    struct Step {
        const char* from;
        const char* to;
        bool taken;
    };
    // Each row depends on those before it. The neck is refused until both round holes are filled,
    // and the head until both fork pegs are; a second piece from RoundTin is refused by RoundHole1
    // because the hole is taken.
    for (const auto& [from, to, taken] : {
             Step{"ForkTin", "SquareHole1", false},  // the neck is not on the work area yet
             {"RoundTin", "RoundHole1", true},
             {"RoundTin", "RoundHole1", false},
             {"RobotNeck", "NeckSeat", false},
             {"RoundTin", "RoundHole2", true},
             {"RobotNeck", "NeckSeat", true},
             {"ForkTin", "SquareHole1", true},
             {"ForkTin", "SquareHole2", true},
             {"FinTin", "ForkPeg1", true},
             {"RobotHead", "HeadSeat", false},
             {"FinTin", "ForkPeg2", true},
             {"RobotHead", "HeadSeat", true},
         }) {
        EXPECT_EQ(Move(from, to), taken) << from << " to " << to;
    }
    EXPECT_TRUE(Part("RobotNeck").isLocked());
    control.activeLevel->CheckNext();
    EXPECT_TRUE(outcomes.empty()) << "it has no power yet";

    box.openGO->SetActive(true);
    scene.Frames();
    // GreenPlug goes to CloudSocket first and to StarSocket at the end, so a plug can be moved on
    // from a socket it already sits in.
    for (const auto& [plug, socket] : {std::pair{"GreenPlug", "CloudSocket"},
                                       {"RedPlug", "SunSocket"},
                                       {"BluePlug", "MoonSocket"},
                                       {"GreenPlug", "StarSocket"}}) {
        EXPECT_TRUE(Move(plug, socket)) << plug;
    }
    // Enters Idle twice and then checks once more; the outcome 0 must still be reported a single
    // time.
    control.ChangeState(ControlState::Idle);
    control.ChangeState(ControlState::Panel);
    control.ChangeState(ControlState::Idle);
    control.activeLevel->CheckNext();
    EXPECT_EQ(outcomes, std::vector{0});
    EXPECT_EQ(control.state, ControlState::Completed);
    EXPECT_FALSE(CursorMan::overrideCursorUpdate());
    EXPECT_TRUE(Part("RobotHead").isLocked());
}

TEST_F(Robot, BoxOpensOnlyWithNoScrewInItAndIsShutOnlyByDrivenOnes) {
    Turn("Screw1");
    EXPECT_FALSE(box.hasInteraction());
    Turn("Screw2");
    EXPECT_TRUE(box.hasInteraction());
    EXPECT_EQ(dynamic_cast<Parts::Container&>(Part("ScrewTin")).count(), 2);

    // A screw merely put in the hole locks the box, but the hole is in place only once the screw
    // is driven. The tin hands out Screw1 here, the one turned below.
    ASSERT_TRUE(Move("ScrewTin", "ScrewHole2"));
    EXPECT_TRUE(box.isLocked());
    EXPECT_FALSE(Part("ScrewHole2").inPlace());
    Turn("Screw1");
    EXPECT_TRUE(Part("ScrewHole2").inPlace());
}

TEST_F(Robot, ClosingMakesItDeafAndHandsTheCursorBack) {
    control.ChangeState(ControlState::Idle);
    ASSERT_TRUE(CursorMan::overrideCursorUpdate());
    game.CloseGame();
    EXPECT_FALSE(CursorMan::overrideCursorUpdate());
    Press(ActionCommand::INFO);
    EXPECT_FALSE(book.gameOn);

    game.StartGame();
    Press(ActionCommand::INFO);
    EXPECT_TRUE(book.gameOn);
    game.CloseGame();
    EXPECT_FALSE(book.gameOn);
    EXPECT_EQ(IkeaControl::input().currentLayer(), InputLayer::PointAndClick);
}

TEST_F(Robot, BookTurnsOnePageAtATimeWithinItsCoversAndReopensThere) {
    scene.Run(61);
    EXPECT_TRUE(game.bookHint->active());
    Press(ActionCommand::INFO);
    Press(ActionCommand::TOGGLE_LEFT);
    EXPECT_EQ(book.currentPage, 0);
    for (int turn = 1; turn <= 8; ++turn) {
        Press(ActionCommand::TOGGLE_RIGHT);
        // The second press comes while the page is still turning and is dropped, so round 3 ends
        // on page 3. From round 6 on the page stays at 6, the last.
        Press(ActionCommand::TOGGLE_RIGHT);
        scene.Run(0.5);
        EXPECT_EQ(book.currentPage, std::min(turn, 6));
    }
    Press(ActionCommand::BACK);
    scene.Run(0.5);
    EXPECT_EQ(control.state, ControlState::Panel);
    EXPECT_FALSE(game.bookHint->active());
    Press(ActionCommand::INFO);
    EXPECT_EQ(book.currentPage, 6);
}

TEST_F(Robot, PreviewsGoOutAlsoPastAConnectionWithoutOne) {
    IkeaPart& peg = Part("RoundPeg1");
    // Gives the clearing a connection with no preview object to get past; the preview for
    // RoundHole2 must go out all the same.
    peg.connectionColliders.front().selectionGO = nullptr;
    peg.SimulateConnect(&Part("RoundHole2"), true);
    peg.ClearSimulation();
    EXPECT_FALSE(peg.GetSelectGO(&Part("RoundHole2"))->active());
}

TEST_F(Robot, RendererThatIsSwitchedOffInMidMoveReleasesItsPart) {
    IkeaPart& screw = Part("Screw1");
    screw.DoInteraction(&Part("Driver"));
    ASSERT_TRUE(screw.interacting);
    // The move is still under way here. Unless the renderer lets go of the part when it is
    // switched off, interacting would stay set.
    screw.node().Get<Renderers::IkeaPartRenderer>()->setEnabled(false);
    EXPECT_FALSE(screw.interacting);
}

}  // namespace
}  // namespace Vesk::MiniGames::Ikea

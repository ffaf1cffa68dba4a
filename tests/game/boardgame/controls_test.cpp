/*
 * Tests how mouse, arrow and gamepad controls turn gestures into moves. Each scene puts the
 * control under test beside the game on a small board; a finger or a stick then acts on it, and
 * the piece's square shows which move was played. Further checks look at what a control remembers
 * between gestures, such as the chosen piece or the pad's state, so the order of the gestures
 * within a test matters.
 */
#include <gtest/gtest.h>

#include "game/boardgame/controls/game_pad_select_control.h"
#include "game/minigames/board/crystal_cave/dragon_gamepad_controls.h"
#include "platform/render/camera.h"
#include "tests/game/boardgame/board_scene.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

using State = GamePadSelectControl::State;

// The break and two spaces line the control up with `MinigameGraph` on the game's node. A caller
// that wants a second control has to add the same break and spaces.
std::string With(std::string_view control) {
    return fmt::format("MinigameGraph: {{}}\n  {}", control);
}

TEST(PointerControls, PlayTheMoveThatTheGestureMeans) {
    // A control of player -1 plays on every side's turn, but has no piece of its own to take.
    struct Case {
        const char* control;
        Vec2 from;
        Vec2 to;
        Int3 square;
    };
    // The drop at 1.2, 0.1 counts as square 1, 0, while one two squares off is no move. A slide
    // goes by its longer side: 0.1, 0.3 means up. A slide to the left would leave the board, so
    // the piece stays.
    for (const auto& [control, from, to, square] : {
             Case{"MouseClickControl: {gameBoard: Board}", {0, 1}, {0, 1}, {0, 1, 0}},
             Case{"MouseClickControl: {gameBoard: Board}", {2, 0}, {2, 0}, {0, 0, 0}},
             Case{"MouseGameControl: {gameBoard: Board, player: 0}", {0, 0}, {1.2, 0.1}, {1, 0, 0}},
             Case{"MouseGameControl: {gameBoard: Board, player: 0}", {0, 0}, {2, 0}, {0, 0, 0}},
             Case{"MouseGameControl: {gameBoard: Board}", {0, 0}, {1.2, 0.1}, {0, 0, 0}},
             Case{"MouseSlideControl: {}", {0, 0}, {0.1, 0.3}, {0, 1, 0}},
             Case{"MouseSlideControl: {useRayTrace: true}", {0, 0}, {0.3, 0}, {1, 0, 0}},
             Case{"MouseSlideControl: {useRayTrace: true}", {-2, -2}, {-1, -2}, {0, 0, 0}},
             Case{"MouseSlideControl: {}", {0, 0}, {-1, 0}, {0, 0, 0}},
             Case{"MouseSlideControl: {player: -1}", {0, 0}, {0.1, 0.3}, {0, 0, 0}},
             Case{"MouseSlideControlFrogMiniGame: {}", {0, 1}, {0.4, 1}, {1, 0, 0}},
         }) {
        // The last row is y 0, so the piece starts at 0, 0 with a free square above it and two to
        // its right.
        BoardScene scene(". . .\\na . .", With(control));
        scene.Drag(from, to);
        EXPECT_EQ(scene.Square(), square) << control << " to " << to.x << ", " << to.y;

        // The restart brings the piece back to its first square. The same gesture would move it
        // again if the closed game still listened.
        scene.board.Restart();
        scene.game.CloseGame();
        scene.Settle();
        scene.Drag(from, to);
        EXPECT_EQ(scene.Square(), Int3::zero) << control << " in a closed game";
    }
}

TEST(PointerControls, OnABoardWhereEveryTapIsAMoveATapThatNoMoveTakesIsRefused) {
    BoardScene scene(". . .\\na . .", With("MouseClickControl: {gameBoard: Board, refuseOtherSquares: true}"));
    scene.Drag({0, 0}, {0, 0});
    // This has to be asked before the next tap, which does log a refusal.
    EXPECT_FALSE(scene.Logged("says no")) << "a tap on the piece itself";
    scene.Drag({2, 0}, {2, 0});
    EXPECT_EQ(scene.Square(), Int3::zero);
    EXPECT_TRUE(scene.Logged("SliderPiece says no"));
    // A refused tap does not get in the way of the legal one after it.
    scene.Drag({0, 1}, {0, 1});
    EXPECT_EQ(scene.Square(), Int3(0, 1, 0));
}

TEST(PointerControls, ATapOnAPieceLeavesItsMovesForATapOnOneOfThem) {
    // Tap-to-move beside a swipe or a drag: a tap on a square that does not glow moves nothing.
    for (const std::string_view pick : {"MouseSlideControl: {keepChoice: true}",
                                        "MouseGameControl: {gameBoard: Board, player: 0, keepChoice: true}"}) {
        // The doubled braces are for this `format` call; the text in `pick` is inserted as it
        // stands and needs none.
        BoardScene scene(". . .\\na . .",
                         With(fmt::format("MouseClickControl: {{gameBoard: Board, glowingOnly: true}}\n  {}", pick)));
        scene.Drag({1, 0}, {1, 0});
        EXPECT_EQ(scene.Square(), Int3::zero) << pick << ": nothing chosen";
        scene.Drag({0, 0}, {0, 0});
        EXPECT_EQ(scene.Square(), Int3::zero) << pick;
        EXPECT_EQ(scene.board.chosenPiece, scene.piece().cell->id) << pick;
        scene.Drag({1, 0}, {1, 0});
        EXPECT_EQ(scene.Square(), Int3(1, 0, 0)) << pick << ": the chosen piece's square";
        // The value 0 means that no piece is chosen.
        EXPECT_EQ(scene.board.chosenPiece, 0) << pick;
        // The square at 1, 1 is next to the piece's new place, so only the lost choice keeps the
        // piece from going there.
        scene.Drag({1, 1}, {1, 1});
        EXPECT_EQ(scene.Square(), Int3(1, 0, 0)) << pick << ": the choice went with the move";
    }

    // Without `keepChoice` the glow goes when the finger lifts, and so does the choice.
    BoardScene plain(". . .\\na . .",
                     With("MouseClickControl: {gameBoard: Board, glowingOnly: true}\n  MouseSlideControl: {}"));
    plain.Drag({0, 0}, {0, 0});
    // The square is free and next to the piece, yet the tap does nothing because it no longer
    // glows.
    plain.Drag({1, 0}, {1, 0});
    EXPECT_EQ(plain.Square(), Int3::zero);
    // A board that glows all the side's moves takes a tap on any of them.
    plain.board.GlowLegalMoveSlots();
    plain.Drag({0, 1}, {0, 1});
    EXPECT_EQ(plain.Square(), Int3(0, 1, 0));
}

TEST(PointerControls, ASlideCanGoOnSquareBySquareAndOneThatIsRefusedShakesThePiece) {
    // Slides the finger slowly from one place to the other, in squares, and says how far the picture strayed from its
    // place on the way.
    const auto slide = [](BoardScene& scene, Vec2 from, Vec2 to) {
        const auto onScreen = [&](Vec2 place) {
            return Vec2(Camera::main()->WorldToScreenPoint(scene.board.node().TransformPoint(Vec3(place, 0))));
        };
        // The picture is measured against its own parent, so a move of the whole piece does not
        // count as straying.
        const Node& picture = *scene.piece().go;
        const Vec3 rest = picture.localPosition();
        float strayed = 0;
        scene.SetFinger(onScreen(from), true);
        scene.Frames();
        // About twenty small steps with six frames each give the piece time to follow the finger,
        // unlike the single jump in `Drag`.
        for (float t = 0; t <= 1; t += 0.05f) {
            SimulatedInput::MoveFinger(onScreen(from + (to - from) * t));
            for (int frame = 0; frame < 6; ++frame) {
                scene.Frames();
                // The largest distance is kept from frame to frame, because a shake is over by the
                // time the slide has ended.
                strayed = std::max(strayed, glm::length(picture.localPosition() - rest));
            }
        }
        scene.SetFinger(onScreen(to), false);
        // A shake still running gets time to finish before the picture is compared with its
        // resting place.
        scene.Run(1);
        EXPECT_EQ(picture.localPosition(), rest) << "it is back in its place";
        return strayed;
    };
    struct Case {
        const char* control;
        const char* rows;
        Vec2 to;
        Int3 square;
        bool shakes;
    };
    // A slide of 2.4 plays one square, or two with `moveAlong`. With a piece on square 2 it stops
    // at 1 and shakes against it. With a neighbour right beside it the piece only shakes, and 0.05
    // is too short to be a slide at all.
    for (const auto& [control, rows, to, square, shakes] : {
             Case{"MouseSlideControl: {}", "a . . .", {2.4f, 0}, {1, 0, 0}, false},
             Case{"MouseSlideControl: {moveAlong: true}", "a . . .", {2.4f, 0}, {2, 0, 0}, false},
             Case{"MouseSlideControl: {moveAlong: true}", "a . b .", {2.4f, 0}, {1, 0, 0}, true},
             Case{"MouseSlideControl: {}", "a b . .", {1.4f, 0}, {0, 0, 0}, true},
             Case{"MouseSlideControl: {}", "a b . .", {0.05f, 0}, {0, 0, 0}, false},
         }) {
        BoardScene scene(rows, With(control));
        const float strayed = slide(scene, {0, 0}, to);
        EXPECT_EQ(scene.Square(), square) << control << " over " << rows;
        // The small margin keeps tiny shifts of the picture from counting as a shake.
        EXPECT_EQ(strayed > 0.02f, shakes) << control << " over " << rows << ": " << strayed;
    }
}

TEST(PointerControls, ASlideThatGoesAlongEndsWhereTheFingerLetGo) {
    // A quick drag, let go before the piece has caught up, and a slant one round a piece in the corner.
    struct Case {
        const char* rows;
        Vec2 to;
        Int3 square;
    };
    // The end point is taken to its nearest square, so 1.1, 0.9 means 1, 1. In the second row the
    // way right is blocked and the piece has to go up first. In the last both ways are blocked, so
    // it stays although 1, 1 itself is free.
    for (const auto& [rows, to, square] : {
             Case{"a . . .", {2.2f, 0}, {2, 0, 0}},
             Case{". . .\\na b .", {1.1f, 0.9f}, {1, 1, 0}},
             Case{". . .\\na . .", {0.9f, 1.1f}, {1, 1, 0}},
             Case{"b . .\\na b .", {1.1f, 0.9f}, {0, 0, 0}},
         }) {
        BoardScene scene(rows, With("MouseSlideControl: {moveAlong: true}"));
        scene.Drag({0, 0}, to);
        // The finger is already up here; the piece gets time to go through the squares it still
        // has ahead.
        scene.Run(2);
        EXPECT_EQ(scene.Square(), square) << rows << " to " << to.x << ", " << to.y;
    }
}

TEST(StickControls, RepeatEveryHalfSecondAndSteerOnlyTheirOwnSidesPiece) {
    // -1 is a control for every side's turn, but the side's one piece is nobody's; the arrows play whatever can move.
    for (const auto& [control, square] : {std::pair{"ButtonControl: {}", Int3(3, 0, 0)},
                                          {"GamePadSingleCharControl: {}", Int3(3, 0, 0)},
                                          {"GamePadMultiCharArrowMoveControl: {}", Int3(3, 0, 0)},
                                          {"ButtonControl: {player: -1}", Int3(0, 0, 0)},
                                          {"GamePadSingleCharControl: {player: -1}", Int3(0, 0, 0)},
                                          {"GamePadMultiCharArrowMoveControl: {player: -1}", Int3(3, 0, 0)}}) {
        // Six squares leave room beyond the expected three, so the edge is not what stops the
        // piece.
        BoardScene scene("a . . . . .", With(control));
        scene.Run(1);
        // Held for 1.2 seconds with a repeat each half second, the stick moves the piece at 0, 0.5
        // and 1.0: three squares.
        scene.Push({1, 0}, 1.2);
        scene.Settle();
        EXPECT_EQ(scene.Square(), square) << control;
    }
}

TEST(GamePadSelectControl, ChoosesAPieceThenAMoveAndWaitsForItsTurn) {
    BoardScene scene(". . .\\n. . .\\n. . .\\na a b", With("GamePadSelectControl: {selectActionMode: Directional}"),
                     true);
    const auto& control = scene.Find<GamePadSelectControl>();
    scene.TakePad();
    // The push goes from the piece at 0, 0 to the one at 1, 0. Its guide offers up but not left,
    // where the other piece stands.
    scene.Push({1, 0});
    scene.Press(PadButton::South);
    EXPECT_TRUE(scene.Get("Guide/MoveUp").active());
    EXPECT_FALSE(scene.Get("Guide/MoveLeft").active());
    scene.Press(PadButton::East);
    EXPECT_EQ(control.state, State::SelectPawn);

    // No push comes before this, so the pad must have kept the second piece selected after
    // stepping back.
    scene.Press(PadButton::South);
    scene.Push({0, 1});
    scene.Press(PadButton::South);
    scene.Settle();
    EXPECT_EQ(scene.Square(1), Int3(1, 1, 0));
    EXPECT_EQ(control.state, State::Disabled);

    // The other side's move is queued past the control, only to bring the turn back to it.
    scene.Queue(ActionType::MoveUp, 2);
    scene.Settle();
    EXPECT_EQ(control.state, State::SelectPawn);
}

TEST(GamePadSelectControl, EachModeStepsToItsOwnChoice) {
    // The results fit a start at 0, 2, as the top row is y 2. `ClosestInDirection` takes 1, 1,
    // about 1.4 squares away, over 4, 2; `ColumnRows` stays in the row; `AllGrid` steps onto the
    // empty square beside it. The z of 1 is the layer of the pieces, which `Square` would turn
    // into 0.
    for (const auto& [mode, square] : {std::pair{"ClosestInDirection", Int3(1, 1, 1)},
                                       {"ColumnRows", Int3(4, 2, 1)},
                                       {"Natural", Int3(0, 1, 1)},
                                       {"AllGrid", Int3(1, 2, 1)}}) {
        BoardScene scene("a . . . a\\na a . . .\\n. . . . .",
                         With(fmt::format("GamePadSelectControl: {{selectPieceMode: {}}}", mode)));
        scene.TakePad();
        scene.Push({1, 0});
        EXPECT_EQ(scene.Find<GamePadSelectControl>().selectedPosition, square) << mode;
    }
}

TEST(GamePadSelectControl, ConfirmingOnAPieceWithoutMovesLeavesThePadAlive) {
    // The left piece is shut in between the edge and its neighbour, so it has nothing to play.
    BoardScene scene("a a .", With("GamePadSelectControl: {selectPieceMode: AllGrid}"));
    scene.TakePad();
    scene.Push({-1, 0});
    scene.Press(PadButton::South);
    scene.Press(PadButton::South);
    EXPECT_EQ(scene.Find<GamePadSelectControl>().state, State::TakeAction);
}

TEST(DragonGamepadControls, SlideOnceUntilTheStickIsNearlyBackInTheMiddle) {
    BoardScene scene("a . . . .", With("DragonGamepadControls: {backToActionsAfterAction: true}"));
    auto& control = scene.Find<DragonCave::DragonGamepadControls>();
    scene.TakePad();
    scene.Push({1, 0});
    ASSERT_TRUE(control.selectedDescriptor);
    // The stick is now held over, which gives one slide, from 0 to 1, however long it stays there.
    scene.pad->SetStick({1, 0});
    scene.Frames();
    scene.Settle();
    // The held stick comes back for a frame, as far as the pad reports after its dead zone.
    for (const auto& [back, square] : {std::pair{0.35f, Int3(1, 0, 0)}, {0.25f, Int3(2, 0, 0)}}) {
        // The event goes straight to the control while the pad itself still holds the stick over.
        // Going back to 0.35 does not free the next slide and the piece stays at 1; 0.25 does, and
        // the held stick takes it to 2.
        control.OnMovementEvent(control.layer, {back, 0});
        scene.Frames();
        scene.Settle();
        EXPECT_EQ(scene.Square(), square) << "back to " << back;
    }
}

}  // namespace
}  // namespace Vesk::MiniGames::GraphGame

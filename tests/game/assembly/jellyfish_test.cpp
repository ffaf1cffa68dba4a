/*
 * Plays a game of three small nets built from the scene text, mostly by handing pieces straight to
 * slots. A net is solved when its slots hold the kinds they want, and solving it runs the timeline
 * marker that leads on. Pieces and slots are looked up in the net the game is on, so the same
 * names serve for all three. The pad and shake tests also run the scene, to let motion finish.
 */
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "framework/pnc/timeline/timeline_controller.h"
#include "game/minigames/assembly/jellyfish/jellyfish_gamepad_control.h"
#include "game/minigames/assembly/jellyfish/jellyfish_minigame.h"
#include "game/minigames/assembly/jellyfish/jellyfish_mouse_control.h"
#include "platform/render/sprite_renderer.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::Jellyfish {
namespace {

using Tarnwick::Controls::InputLayer;

/// Three nets alike: a dome and a crown to place, and a fixed box.
class JellyfishNets : public testing::Test {
protected:
    // Fixed starts out holding the box it wants, so dome on Left and crown on Right are all that a
    // net needs.
    Tarnwick::Controls::InputScene scene{R"(
- name: Game
  at: [0, 40000]
  Camera: {}
  TimelineController: {}
  Director: {segments: {$marker: {each: {marker: [start, to_2, to_3, jellyfish_done]}, length: 1}}}
  JellyfishMinigame: {levels: [Net1, Net2, Net3], mouseControl: ., gamepadControl: ., timelineController: .}
  JellyfishMouseControl: {cam: .}
  JellyfishGamepadControl: {minigame: .}
  children:
    - {name: Thread, active: false, ParticleEmitter: {}}
    - each: {n: 1..3}
      name: Net$n
      active: false
      JellyfishLevel: {}
      children:
        - {name: Left, prefab: sea_down/slot, at: [-200, 0], with: {wants: dome, ties: Right}}
        - {name: Right, prefab: sea_down/slot, at: [200, 0], with: {wants: crown}}
        - {name: Fixed, prefab: sea_down/slot, at: [0, 200], with: {wants: box, holds: box}}
        - {prefab: sea_down/jellyfish, with: {kind: dome, x: -100}}
        - {prefab: sea_down/jellyfish, with: {kind: crown, x: 100}}
        - {prefab: sea_down/jellyfish, with: {kind: box, locked: true}}
)"};
    JellyfishMinigame& game = scene.Find<JellyfishMinigame>();

    // currentLevel moves on with the game, so a reference fetched earlier still points into the
    // net before.
    Node& InNet(const std::string& name) const { return scene.Get(fmt::format("Net{}/{}", game.currentLevel, name)); }
    Jellyfish& Piece(const std::string& name) const { return *InNet(name).Get<Jellyfish>(); }
    JellyfishSlot& Slot(const std::string& name) const { return *InNet(name).Get<JellyfishSlot>(); }
    // Ends a drag that never began, which needs neither a pointer nor the piece to be near the
    // slot.
    void Put(const std::string& piece, const std::string& slot) const { Piece(piece).EndDrag(&Slot(slot)); }
};

TEST_F(JellyfishNets, ANewcomerDisplacesAllButAFixedPiece) {
    game.StartGame();
    // The slot takes a piece of the wrong kind too, so crown sits here until dome pushes it out.
    Put("crown", "Left");
    Put("dome", "Left");
    EXPECT_EQ(Slot("Left").currentItem(), &Piece("dome"));
    EXPECT_EQ(Piece("crown").slot(), nullptr);

    Put("crown", "Fixed");
    EXPECT_EQ(Slot("Fixed").currentItem(), &Piece("box"));
    EXPECT_EQ(Piece("crown").slot(), nullptr);
}

TEST_F(JellyfishNets, EachSolvedNetMovesOnByOneHoweverOftenItWasStarted) {
    for (const char* marker : {"to_2", "to_3", "jellyfish_done"}) {
        game.StartGame();
        // Starting twice must not make one solved net count twice; in the first round that would
        // pass over to_2.
        game.StartGame();
        Put("dome", "Left");
        Put("crown", "Right");
        EXPECT_EQ(game.timelineController->currentMarker, marker);
    }
    game.ResetGame();
    EXPECT_EQ(game.mouseControl->activeLevel(), nullptr);
}

TEST_F(JellyfishNets, TheResetAfterClosingEmptiesTheNetAndLeavesTheGameClosed) {
    game.StartGame();
    Put("dome", "Left");
    game.CloseGame();
    game.ResetGame();
    EXPECT_EQ(Slot("Left").currentItem(), nullptr);
    // The locked box belongs to the net, so emptying does not remove it.
    EXPECT_TRUE(Slot("Fixed").solved());
    EXPECT_FALSE(game.gameOn);
    EXPECT_FALSE(game.mouseControl->controlsEnabled());
    EXPECT_NE(scene.input().currentLayer(), InputLayer::MiniGame);
}

TEST_F(JellyfishNets, PuttingThePadDownSendsTheCarriedOneHome) {
    scene.TakePad();
    game.StartGame();
    Put("dome", "Left");
    scene.Run(2);
    scene.Press(PadButton::South);
    ASSERT_EQ(Piece("dome").state, Jellyfish::State::Drag);

    // The touch takes over from the pad. The dome was picked up from Left, but it has to return to
    // its base position and not to that slot.
    scene.SetFinger({5, 5}, true);
    scene.Run(2);
    EXPECT_EQ(Slot("Left").currentItem(), nullptr);
    EXPECT_LT(glm::distance(InNet("dome").position(), Piece("dome").basePosition), 1);
}

TEST_F(JellyfishNets, AWrongPieceShakesItsHeadLessAndLessUntilItStandsStill) {
    game.StartGame();
    Put("crown", "Left");
    Put("dome", "Right");
    const Node& picture = Piece("crown").spriteRenderer->node();
    // remainder folds the angle into -180 to 180, so 350 degrees reads as -10 and counts as a tilt
    // of 10.
    const auto tilt = [&] { return std::abs(std::remainder(picture.localEulerAngles().z, 360.f)); };
    ASSERT_TRUE(scene.RunUntil([&] { return tilt() > 1; }, 2));

    // The widest swing of each third of the shake.
    std::array<float, 3> widest{};
    constexpr int kFrames = 30;
    for (int frame = 0; frame < kFrames; ++frame) {
        scene.Frames();
        // Integer division sorts frames 0 to 9, 10 to 19 and 20 to 29 into thirds 0, 1 and 2.
        float& each = widest.at(frame * 3 / kFrames);
        each = std::max(each, tilt());
    }
    EXPECT_GT(widest[0], 8);
    EXPECT_LT(widest[1], widest[0] * 0.8f);
    EXPECT_LT(widest[2], widest[0] * 0.4f);
    scene.Run(0.2);
    EXPECT_EQ(tilt(), 0);
}

}  // namespace

}  // namespace Vesk::MiniGames::Jellyfish

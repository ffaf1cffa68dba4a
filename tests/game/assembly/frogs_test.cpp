/*
 * Moves frogs along their slots with a simulated finger, then checks winning and restoring a saved
 * win. The fixture opens the popup camera and starts the game; Drag takes its rise in world units,
 * converts it through the game's camera, and waits two seconds after release so that the frog has
 * settled before its place is compared.
 */
#include <gmock/gmock.h>

#include "framework/presentation/cameras/popup_cam.h"
#include "game/minigames/assembly/frogs/draggable_frog.h"
#include "game/minigames/assembly/frogs/frogs_minigame.h"
#include "platform/audio/sound_emitter.h"
#include "platform/render/camera.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::Frogs {
namespace {

class FrogColumns : public testing::Test {
protected:
    FrogColumns() {
        scene.Find<Tarnwick::Cam::PopupCam>().ShowImmediate();
        game.StartGame();
    }

    /// Presses a frog, moves the finger up by that much, and lets go.
    void Drag(const DraggableFrog& frog, float rise) {
        const Vec3 start = frog.item->position();
        const Vec2 end = game.cam->WorldToScreenPoint(start + kUp * rise);
        scene.SetFinger(game.cam->WorldToScreenPoint(start), true);
        SimulatedInput::MoveFinger(end);
        scene.Frames(2);
        scene.SetFinger(end, false);
        scene.Run(2);
    }

    Tarnwick::Controls::InputScene scene{"- include: scenes/forest/frogs"};
    FrogsMinigame& game = scene.Find<FrogsMinigame>();
};

TEST_F(FrogColumns, APressEndsOnASlotAndInSilence) {
    struct Case {
        int frog;
        float rise;
        int slot;
        const char* what;
    };
    // The rows share one scene and build on each other: the first leaves frog 0 on slot 1, from
    // where the tap hops it to slot 2. A rise of 10 still counts as a tap.
    for (const Case& row :
         {Case{0, 80, 1, "settles on the nearest"}, Case{0, 10, 2, "a tap hops"}, Case{1, 0, 0, "a hop wraps round"},
          Case{3, 520, 3, "stops at the top"}, Case{2, -130, 3, "a locked frog stays"}}) {
        const DraggableFrog& frog = *game.frogs[row.frog];
        Drag(frog, row.rise);
        EXPECT_EQ(frog.item->position(), frog.slots[row.slot]->position()) << row.what;
        EXPECT_FALSE(game.dragAudio->isPlaying()) << row.what;
    }
}

TEST_F(FrogColumns, AWinIsSavedAndARestoredOneHidesTheFrogs) {
    EXPECT_EQ(game.ToDict().At("won").ToText(), "False");
    // Placing the frogs by hand skips the drag; the frame after it lets the game notice the win
    // before it is saved.
    for (const auto& frog : game.frogs) frog->item->setPosition(frog->winSlot->position());
    scene.Frames();
    const Json record = game.ToDict();

    scene.Load("forest/frogs");
    // Looked up again, since the fixture's game was found in the scene before this load.
    auto& restored = scene.Find<FrogsMinigame>();
    restored.FromDict(record);
    EXPECT_TRUE(restored.won);
    EXPECT_FALSE(restored.frogs[0]->node().active());
}

}  // namespace
}  // namespace Vesk::MiniGames::Frogs

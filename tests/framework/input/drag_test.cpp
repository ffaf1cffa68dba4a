/*
 * Drives a mouse drag control with a simulated finger and checks which callbacks a piece receives
 * between press and release. Block plays both parts, draggable and slot, and writes each callback
 * it cares about into its story string, which the tests compare as a whole. BlockControl supplies
 * the pieces and slots by searching the scene. Screen points are computed through the camera, so
 * the cases can be written in world units.
 */
#include <gtest/gtest.h>

#include "framework/input/drag/mouse_drag_control.h"
#include "platform/render/camera.h"
#include "tests/framework/input/input_scene.h"

namespace Tarnwick::Controls {
namespace {

/// A piece that is also a slot, and that follows the pointer.
class Block : public Component, public IDraggable, public IDragSlot {
public:
    Block* held = nullptr;
    // What a press on this block picks up. It is the block itself by default; pointing it at
    // another block makes this one a handle for that other.
    Block* handsOver = this;
    bool accepts = true;
    bool locked = false;
    std::string story;

    // Looks at the horizontal distance alone: a ray less than 50 units to either side hits,
    // whatever its height.
    bool IsColliding(const Ray& ray) const override { return std::abs(ray.origin.x - node().position().x) < 50; }
    void BeginDrag(Vec3 /*position*/) override { story += "lifted, "; }
    void Drag(Vec3 position, IDragSlot* /*slot*/) override { node().setPosition(position); }
    void EndDrag(IDragSlot* slot) override { story += "dropped on " + (slot ? slot->transform().name() : "nothing"); }
    void BeginDragLocked(Vec3 /*position*/) override { story += "tugged, "; }
    // Leaves the position alone, so a locked piece stays where it is however far the pointer
    // moves.
    void DragLocked(Vec3 /*position*/) override {}
    void EndDragLocked() override { story += "let go"; }
    IDragSlot* slot() const override { return nullptr; }
    bool isLocked() const override { return locked; }
    IDraggable* GetDraggable() override { return handsOver; }

    IDraggable* currentItem() const override { return held; }
    void AttachChild(IDraggable& /*item*/) override {}
    void DetachChild(IDraggable& /*item*/) override { held = nullptr; }
    Node& transform() override { return node(); }
    bool CanConnect(IDraggable& /*dragging*/) const override { return accepts; }
};

class BlockControl : public MouseDragControl {
public:
    std::vector<IDraggable*> draggables() const override { return Scenes::FindAll<IDraggable>(); }
    std::vector<IDragSlot*> slots() const override { return Scenes::FindAll<IDragSlot>(); }
};

TEST(MouseDragControl, APressedPieceLeavesItsSlotAndIsReleasedOntoOneThatAcceptsIt) {
    struct Case {
        float from;
        float to;
        std::string story;
    };
    // Piece and Home lie at 0, Open at 300 and Shut, which refuses, at -300. A release at 150 is
    // more than 50 from all the fixed slots, and the dragged piece does not count as its own slot.
    // A press at 150 hits nothing, and moving on to the piece with the finger down does not pick
    // it up.
    for (const Case& row : std::vector<Case>{{0, 300, "lifted, dropped on Open"},
                                             {0, -300, "lifted, dropped on nothing"},
                                             {0, 150, "lifted, dropped on nothing"},
                                             {150, 0, ""}}) {
        InputScene scene(R"(
- {name: Camera, at: [0, 0, -1000], Camera: {}}
- {each: [{name: Piece, x: 0}, {name: Home, x: 0}, {name: Open, x: 300}, {name: Shut, x: -300}], name: $name, at: [$x, 0]}
)");
        Block& piece = scene.Get("Piece").Add<Block>();
        Block& home = scene.Get("Home").Add<Block>();
        home.held = &piece;
        scene.Get("Open").Add<Block>();
        scene.Get("Shut").Add<Block>().accepts = false;
        Camera& camera = scene.Find<Camera>();
        camera.node().Add<BlockControl>().cam = &camera;

        const Vec2 to = camera.WorldToScreenPoint({row.to, 0, 0});
        scene.SetFinger(camera.WorldToScreenPoint({row.from, 0, 0}), true);
        SimulatedInput::MoveFinger(to);
        scene.Frames();
        scene.SetFinger(to, false);
        EXPECT_EQ(piece.story, row.story) << row.from << " to " << row.to;
        // The slot is emptied as soon as the piece is lifted, even when it is then dropped on
        // nothing.
        EXPECT_EQ(home.held == nullptr, !row.story.empty());
    }
}

TEST(MouseDragControl, ALockedPieceIsOnlyTuggedAndOnlyThroughAnother) {
    InputScene scene("- {name: Camera, at: [0, 0, -1000], Camera: {}}\n- {name: Door}\n- {name: Handle, at: [300, 0]}");
    Block& door = scene.Get("Door").Add<Block>();
    door.locked = true;
    scene.Get("Handle").Add<Block>().handsOver = &door;
    Camera& camera = scene.Find<Camera>();
    auto& control = camera.node().Add<BlockControl>();
    control.cam = &camera;

    // The order of the rows matters, because the door's story is not reset between them. Pressing
    // the locked door itself at 0 must leave it empty; pressing the handle at 300 then tugs the
    // door and hides the cursor.
    for (const auto& [x, cursor, story] :
         {std::tuple{0, ActionCommand::NONE, ""}, {300, ActionCommand::HIDDEN, "tugged, let go"}}) {
        const Vec2 point = camera.WorldToScreenPoint({x, 0, 0});
        scene.SetFinger(point, true);
        scene.Frames();
        EXPECT_EQ(control.getCursorCommand(), cursor);
        scene.SetFinger(point, false);
        EXPECT_EQ(door.story, story);
        EXPECT_EQ(door.node().position().x, 0);
    }
}

}  // namespace
}  // namespace Tarnwick::Controls

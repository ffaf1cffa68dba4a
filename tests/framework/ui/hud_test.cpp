/*
 * Checks the HUD in the fixture level: which buttons each state shows, how they answer finger and
 * pad, and how the speed button, tutorial, map, item bubble, hotspot marks, cinematic bars and
 * cursor behave. Tests set up a situation with Jump, a flag or simulated input, run the scene for
 * a while, and read visibility, clip names or positions. Where something has to happen at once,
 * the check comes with no frames run in between, so adding a Run there would weaken the test.
 */
#include "framework/core/mini_game.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/pnc/interactions/interaction_item.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/presentation/clips/clip_ref.h"
#include "framework/scene/areas/action_zone.h"
#include "framework/ui/hud/buttons/hud_button_hint_caller.h"
#include "framework/ui/hud/cinematic_black.h"
#include "framework/ui/hud/hot_spots_hints_man.h"
#include "framework/ui/hud/item_selector.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/render/cursor.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "tests/framework/ui/hud_scene.h"

namespace Tarnwick::HUD {
namespace {

using ClipRefs::ClipRef;

TEST(Hud, ButtonsFollowTheActiveState) {
    // Names appear in the order of the inner loop, each followed by a space, so the expected
    // strings must keep that order. One scene goes through all the rows, so each state must also
    // hide what the one before it showed.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"yard", "Bag Hint Pause "}, {"puzzle", "Back Restart Info Hint Skip Pause "}, {"scene", ""}};
    HudScene scene;
    for (const auto& [marker, expected] : cases) {
        scene.Jump(marker);
        std::string shown;
        for (const std::string name : {"Back", "Restart", "Info", "Bag", "Hint", "Skip", "Pause"}) {
            if (scene.Shown(name + "Button")) shown += name + " ";
        }
        EXPECT_EQ(shown, expected) << marker;
    }
}

TEST(Hud, ShownButtonsAnswerFingerAndPad) {
    HudScene scene;
    std::string heard;
    // The listeners append to one string, which therefore records the order and number of the
    // calls as well as their names.
    scene.hud().onInfoClick.Add([&] { heard += "info "; });
    scene.hud().onRestartClick.Add([&] { heard += "restart "; });
    scene.hud().onCustomClick.Add([&](int index) { heard += fmt::format("custom{} ", index); });

    // The level starts in the yard, where Restart is not shown, so even a full hold of its pad
    // button must stay silent.
    scene.Press(PadButton::RightShoulder, 1.2);
    EXPECT_EQ(heard, "") << "hidden buttons";

    scene.Jump("puzzle");
    EXPECT_EQ(scene.Find<Image>("CustomButton0/Face").sprite->key(), "rotate_gamepad");
    scene.Press(PadButton::West);
    // One shoulder button serves two purposes. Each press reports custom0, and one held long
    // enough adds restart: 0.5 s gives "custom0" and 1.2 s gives "custom0 restart".
    scene.Press(PadButton::RightShoulder, 0.5);
    scene.Press(PadButton::RightShoulder, 1.2);
    EXPECT_EQ(std::exchange(heard, ""), "info custom0 custom0 restart ");

    // By finger a tap is enough for Restart, where the pad needed a hold. The touches also switch
    // the button's face to its touch version and hide the ring.
    for (const char* button : {"InfoButton", "CustomButton0", "RestartButton"}) scene.Touch(button);
    EXPECT_EQ(heard, "info custom0 restart ");
    EXPECT_EQ(scene.Find<Image>("CustomButton0/Face").sprite->key(), "rotate_touch");
    EXPECT_FALSE(scene.Shown("InfoButton/Ring"));
}

TEST(Hud, HasNoMenuOnceTheGameIsOver) {
    HudScene scene;
    scene.Find<Save::GameData>().gameOver = true;
    scene.Press(PadButton::Start);
    EXPECT_FALSE(scene.Shown("PauseMenu"));
}

TEST(FastFwd, EasesTimeUpWhileHeldAndBackAfter) {
    HudScene scene;
    const Vec2 button = UiEvents::Get().PointOn(scene.Get("FastButton")).value();
    // The finger stays down across the whole second, which is why SetFinger is used and not Touch.
    // The scale eases towards 3 and later back towards 1, so both are compared with a small
    // tolerance.
    scene.SetFinger(button, true);
    scene.Run(1);
    EXPECT_NEAR(Time::scale(), 3, 0.01);
    scene.SetFinger(button, false);
    scene.Run(2);
    EXPECT_NEAR(Time::scale(), 1, 0.01);
}

TEST(InventoryHudButton, TutorsUntilItsFlagIsSet) {
    HudScene scene;
    auto& clip = scene.Find<ClipRef>("BagButton/Tutorial");
    scene.Find<HUDButtonHintCaller>().CallHint();
    scene.Run(1);
    EXPECT_FALSE(clip.isHidden());
    EXPECT_EQ(clip.currentSequenceName(), "bag_loop_touch");

    // Setting the flag must end a tutorial that is already running. The touch afterwards shows
    // that the bag button still opens the inventory.
    scene.Flag("BagLearnt").SetOn();
    scene.Run(1);
    EXPECT_TRUE(clip.isHidden());
    scene.Touch("BagButton");
    EXPECT_EQ(Play::topLayer(), InputLayer::InventoryPopup);
}

TEST(MapHudButton, ArrivesWithItsFlagAndLeavesWithTheState) {
    HudScene scene;
    auto& clip = scene.Find<ClipRef>("MapButton/Map");
    EXPECT_TRUE(clip.isHidden());
    scene.Flag("MapFound").SetOn();
    // No frame is run after SetOn, so the clip has to start within the call that sets the flag. A
    // second later it must have passed on to its idle.
    EXPECT_EQ(clip.currentSequenceName(), "show");
    scene.Run(1);
    EXPECT_EQ(clip.currentSequenceName(), "idle");
    scene.Jump("puzzle");
    EXPECT_TRUE(clip.isHidden());
    // An empty result means that no point of the button can be touched, so leaving the state must
    // take away the touch area along with the picture.
    EXPECT_FALSE(UiEvents::Get().PointOn(scene.Get("MapButton")));
}

TEST(ItemSelector, ChoosesItsIcon) {
    struct Case {
        std::vector<ActionCommand> commands;
        // Empty means that no item is passed at all, which differs from 0, an item without a
        // number of its own.
        std::optional<int> itemNumber;
        std::string cursor;  ///< the fixture's own sprite unless given
        std::string icon;
    };
    HudScene scene;
    auto& interaction = scene.Find<PnC::Interactions::InteractionItem>("Knock");
    auto& key = scene.Find<PnC::Inventory::InventoryItem>();
    // Kept because the rows replace the key's sprite, and a row without a cursor needs the
    // original back.
    const Asset<Sprite> star = key.cursorSprite;
    interaction.implicitUseItem = true;  // with no item to use

    using enum ActionCommand;
    // The item's own number wins over its sprite, so 7 with cog2 gives "7". At 0 or below, the
    // digit in the sprite's name is used: cog2 gives "2" and crook1 gives "1". The fixture's
    // sprite offers none, so that row falls back to "use" and logs the message checked below. In
    // the last row a direction wins even over an item numbered 7.
    for (const Case& row : std::vector<Case>{{{USE}, {}, "", "use"},
                                             {{LOOK, TALK}, {}, "", "speak"},
                                             {{TALK}, 7, "room/props#cog2", "7"},
                                             {{TALK}, 0, "room/props#cog2", "2"},
                                             {{TALK}, -1, "castle/props#crook1", "1"},
                                             {{TALK}, 0, "", "use"},
                                             {{UP, RIGHT}, 7, "", "right"}}) {
        interaction.actionCommand = row.commands;
        key.itemNumber = row.itemNumber.value_or(0);
        key.cursorSprite = row.cursor.empty() ? star : Sprite::Load(row.cursor);
        scene.Find<ItemSelector>().SetIcon(row.itemNumber ? &key : nullptr, &interaction);
        EXPECT_EQ(scene.Find<ClipRef>("Bubble/Pivot/Icon").currentSequenceName(), row.icon) << row.cursor;
    }
    EXPECT_TRUE(scene.Logged("The item Key has no number for its bubble icon"));
}

TEST(ItemSelector, FollowsThePadsZone) {
    HudScene scene;
    scene.TakePad();
    for (const float side : {1.0f, -1.0f}) {
        scene.Run(0.7);
        // A short push to either side picks the zone there. The bubble must move to that zone, at
        // 300 or -300, and still be there 0.7 s later.
        scene.Push({side, 0}, 0.1);
        scene.Run(0.7);
        EXPECT_TRUE(scene.Find<ItemSelector>().isShowing());
        EXPECT_EQ(scene.Get("Bubble").position().x, side * 300);
    }
}

TEST(ItemSelector, ComesDownUnderTheTopOfThePicture) {
    HudScene scene;
    scene.TakePad();
    scene.Run(0.7);
    scene.Push({1, 0}, 0.1);
    scene.Run(0.7);
    const Camera& cam = *Components::ReferenceHelper::S()->mainCamera;
    // orthographicSize is half the height of the view, so this is the world height of the
    // picture's upper edge. Every zone's button is moved up to it, inactive ones included, leaving
    // no room for the bubble above.
    const float top = cam.node().position().y + cam.orthographicSize;
    for (auto* zone : Scenes::FindAll<PnC::Area::ActionZone>(Search::IncludeInactive)) {
        Node& button = zone->buttonImageRenderer->node();
        button.setPosition({button.position().x, top, 0});
    }
    scene.Run(0.1);
    ASSERT_TRUE(scene.Find<ItemSelector>().isShowing());
    // The bubble keeps the column of the zone on the right and gives way only downwards, by more
    // than 200 units from the edge.
    EXPECT_EQ(scene.Get("Bubble").position().x, 300);
    EXPECT_LT(scene.Get("Bubble").position().y, top - 200);
}

TEST(HotSpotsHintsMan, MarksTheHotspotsInUseWhileHeldAndForAMomentAfterATap) {
    HudScene scene;
    scene.Flag("Solved").SetOn();
    // Leaving for the cut scene and coming back makes the yard be entered again with Solved
    // already on. After that the door must be marked and the box must not.
    scene.Jump("scene");
    scene.Jump("yard");
    const Vec2 button = UiEvents::Get().PointOn(scene.Get("HotspotsButton")).value();
    // Read from the component, so the waits below follow the fixture if its setting changes.
    const float moment = scene.Find<HotSpotsHintsMan>().tapSeconds;
    scene.SetFinger(button, true);
    EXPECT_TRUE(scene.Shown("Door_hint"));
    EXPECT_FALSE(scene.Shown("Box_hint"));
    scene.SetFinger(button, false);
    scene.Run(moment / 2);
    EXPECT_TRUE(scene.Shown("Door_hint")) << "a tap shows them too";
    scene.Run(moment / 2 + 0.1);
    EXPECT_FALSE(scene.Shown("Door_hint"));

    scene.SetFinger(button, true);
    // This hold outlasts the moment that a tap is granted. On release the marks must go within a
    // single frame, with no further moment added.
    scene.Run(moment + 0.5);
    EXPECT_TRUE(scene.Shown("Door_hint"));
    scene.SetFinger(button, false);
    scene.Frames(1);
    EXPECT_FALSE(scene.Shown("Door_hint")) << "a long hold ends with the finger";
}

TEST(CinematicBlack, FinishesItsMoveAfterAPause) {
    HudScene scene;
    scene.Jump("scene");
    scene.Press(PadButton::Start);
    // The place is noted once the pause has begun and must be exactly the same a second later.
    // After the second press the bar must end precisely on its show position, not merely close to
    // it.
    const Vec3 paused = scene.Get("TopBar").localPosition();
    scene.Run(1);
    EXPECT_EQ(scene.Get("TopBar").localPosition(), paused);
    scene.Press(PadButton::Start);
    scene.Run(25);
    EXPECT_EQ(scene.Get("TopBar").localPosition(), scene.Find<CinematicBlack>().topPositionShow);
}

TEST(CinematicBlack, OutsidePlayMovesAtOnce) {
    HudScene scene;
    auto& bars = scene.Find<CinematicBlack>();
    // With isPlaying off, Show and Hide must take full effect inside the call, as no frame runs
    // here. It is set back before the last Show, which in play must leave the bar at its hidden
    // place until frames pass.
    Application::current().isPlaying = false;
    bars.Show();
    EXPECT_EQ(scene.Get("TopBar").localPosition(), bars.topPositionShow);
    EXPECT_TRUE(scene.Shown("TopBar"));
    bars.Hide();
    EXPECT_EQ(scene.Get("TopBar").localPosition(), bars.topPositionHide);
    EXPECT_FALSE(scene.Shown("TopBar"));
    Application::current().isPlaying = true;
    bars.Show();
    EXPECT_EQ(scene.Get("TopBar").localPosition(), bars.topPositionHide) << "in play the bars slide in";
}

TEST(CinematicBlack, SlidesInAtOnceAndOutWithinSecondsOfTheCutScene) {
    HudScene scene;
    const auto& black = scene.Find<CinematicBlack>();
    const auto topY = [&] { return scene.Get("TopBar").localPosition().y; };
    scene.Jump("scene");
    EXPECT_EQ(topY(), black.topPositionShow.y);
    scene.Jump("yard");
    // Jump has run 0.3 s, so the bar should be on its way: the shown position has the lower y, and
    // the bar must be more than one unit from either end. Three seconds later it must rest exactly
    // at the hidden one.
    EXPECT_GT(topY(), black.topPositionShow.y + 1) << "the bars slide away, not vanish";
    EXPECT_LT(topY(), black.topPositionHide.y - 1);
    scene.Run(3);
    EXPECT_EQ(topY(), black.topPositionHide.y);
}

TEST(CursorMan, ShowsTheStrongestWishUnderMouseControl) {
    HudScene scene;
    EXPECT_FALSE(Cursor::visible());

    // Returns "none" for a hidden cursor, "system" for a visible one without an image, and
    // otherwise the image's key. The scene's input stays disabled after the first call, so the
    // mouse scheme holds for the later ones.
    const auto hoverOver = [&](Vec2 point) {
        SimulatedInput::MoveMouse(point);
        scene.Frames(2);
        scene.input().setEnabled(false);  // or the front end would go back to Touch
        Play::setScheme(InputScheme::Mouse);
        scene.Frames(2);
        return std::string(!Cursor::visible() ? "none" : Cursor::image() ? Cursor::image()->key() : "system");
    };
    EXPECT_EQ(hoverOver(UiEvents::Get().PointOn(scene.Get("BagButton")).value()), "use");
    EXPECT_EQ(hoverOver({640, 600}), "system");
    // The point is the same one that gave "system" above, so the open menu alone accounts for the
    // new cursor.
    scene.hud().MenuClick();
    EXPECT_EQ(hoverOver({640, 600}), "menu");
}

}  // namespace
}  // namespace Tarnwick::HUD

/*
 * Checks that pad and keyboard input reaches the actions through the controller maps, that an
 * action can be rebound by listening for the next input, and that stored maps, calibrations and
 * settings are read back or refused. The fixture holds a scene, a simulated pad and a mapper; a
 * test sets a key, button or stick, calls Frames to let it take effect, and only then looks at the
 * player or the map. The last two tests use no fixture and work on text alone.
 */
#include <gmock/gmock.h>

#include "platform/assets/data.h"
#include "platform/input/mapping/input_mapper.h"
#include "platform/input/mapping/input_mapping.h"
#include "platform/input/simulated_input.h"
#include "platform/time/time.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using namespace SimulatedInput;

class Mapping : public testing::Test {
protected:
    Mapping() {
        scene.Frames();
        mapper.timeout = 5;
        mapper.wholeAxesOnly = true;
        mapper.swapConflicts = true;
        // Counts every end of listening alike: a binding that was made and a timeout each add one.
        mapper.onStopped.Add([this] { ++stops; });
    }

    // The action must already have a binding for this range, because the result of FindFor is used
    // unchecked; its id tells the mapper which binding is to be replaced.
    void Listen(std::string_view action, AxisRange range) {
        const int actionId = InputMapping::Get().config().FindAction(action)->id;
        mapper.Start({0, kPadMap, actionId, range, player.maps().Find(kPadMap)->FindFor(actionId, range)->id});
    }

    void Frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            scene.Frames();
            // Polls after the scene's frame, so that the mapper sees the input of that same frame.
            mapper.Poll();
        }
    }

    // Asks for the full range even where a test has listened for the positive one; an action
    // without a binding gives an empty name.
    std::string Bound(std::string_view action) {
        const ControllerMap& map = *player.maps().Find(kPadMap);
        const Binding* binding = map.FindFor(InputMapping::Get().config().FindAction(action)->id, AxisRange::Full);
        return binding ? map.NameOf(*binding) : "";
    }

    static constexpr MapKey kPadMap{ControllerType::Joystick, 0, 0, 0};
    // Members are made in this order, and the player is looked up while the fixture is being
    // built, so the scene has to come before it.
    TestScene scene;
    Pad pad;
    InputPlayer& player = *InputPlayer::Find();
    InputMapper mapper;
    int stops = 0;
};

TEST_F(Mapping, AnAxisReportsAPressToEitherSideOnce) {
    std::vector<float> pushes;
    player.onActionPressed.Add([&](const ActionEvent& event) {
        if (event.action == "UIHorizontal") pushes.push_back(event.value);
    });
    SetKey(Key::Left, true);
    Frames(3);
    // No frame runs between letting go of the key and pushing the stick, so the axis jumps from -1
    // to 1 without resting at 0. That still counts as a second press, while the repeated frames on
    // either side add none.
    SetKey(Key::Left, false);
    pad.SetStick({1, 0});
    Frames(3);
    EXPECT_THAT(pushes, testing::ElementsAre(-1, 1));
    EXPECT_FALSE(player.button("no such action").held);
}

TEST_F(Mapping, AButtonThatWasDownBeforeItsMapCameBackIsNoPress) {
    // South drives both USE and UISubmit. It goes down while only USE can hear it, and must not
    // turn into a press of UISubmit when that map returns with the button still held.
    player.maps().SetCategoryEnabled("UI", false);
    pad.SetButton(PadButton::South, true);
    Frames();
    EXPECT_TRUE(player.button("USE").pressed);
    player.maps().SetCategoryEnabled("UI", true);
    Frames();
    EXPECT_FALSE(player.button("UISubmit").held);
}

TEST_F(Mapping, RebindingToATakenButtonSwapsTheTwoAndSecondNamesFollow) {
    Listen("USE", AxisRange::Positive);
    pad.SetButton(PadButton::West, true);
    Frames();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Bound("USE"), "West");
    EXPECT_EQ(Bound("INVENTORY"), "South");

    // West is let go for a frame before South is pressed, so the checks below see South alone.
    // INFO was not rebound by name, yet it has moved to South along with INVENTORY.
    pad.SetButton(PadButton::West, false);
    Frames();
    pad.SetButton(PadButton::South, true);
    Frames();
    EXPECT_TRUE(player.button("INFO").pressed);
    EXPECT_FALSE(player.button("USE").held);
}

TEST_F(Mapping, AWholeAxisTakesNoButtonAndAButtonTakesHalfAnAxis) {
    Listen("MoveHorizontal", AxisRange::Full);
    pad.SetButton(PadButton::North, true);
    Frames();
    EXPECT_TRUE(mapper.isListening());
    // North is still held here and is passed over again. Pushing the stick to its negative side
    // binds the whole axis, so the name carries no sign, unlike the half axis taken for BACK
    // below.
    pad.SetAxis(PadAxis::RightStickX, -1);
    Frames();
    EXPECT_EQ(Bound("MoveHorizontal"), "Right Stick X");

    Listen("BACK", AxisRange::Positive);
    pad.SetAxis(PadAxis::LeftTrigger, 1);
    Frames();
    EXPECT_EQ(Bound("BACK"), "Left Trigger +");
}

TEST_F(Mapping, ListeningTimesOutWhileTheGameIsPaused) {
    Time::setScale(0);
    Listen("USE", AxisRange::Positive);
    // A frame lasts 0.02 seconds, so 245 frames are 4.9 seconds and ten more make 5.1, on either
    // side of the timeout of 5. The time scale of 0 must not hold this clock back.
    Frames(245);
    EXPECT_EQ(stops, 0);
    Frames(10);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Bound("USE"), "South");
}

TEST(StoredInputData, SurvivesTheRoundTripAndRefusesDamage) {
    ControllerMap map;
    map.key = {ControllerType::Joystick, 0, 3, 1};
    map.Add({.actionId = 7, .element = {ElementType::Axis, 2}, .elementRange = AxisRange::Negative, .negative = true});
    const std::string xml = map.ToXml();
    const auto read = ControllerMap::FromXml(xml);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->key, map.key);
    // The binding covers the negative half of the axis and counts downwards, so -0.5 passes as it
    // is and 0.5 adds nothing.
    EXPECT_EQ(read->bindings().at(0).Contribution(-0.5f), -0.5f);
    EXPECT_EQ(read->bindings().at(0).Contribution(0.5f), 0);

    CalibrationMap calibration{{{.centre = 0.1f, .deadZone = 0.25f, .invert = true}}};
    CalibrationMap imported{{{}}};
    EXPECT_TRUE(imported.ImportXml(calibration.ToXml()));
    EXPECT_EQ(imported.axes[0].Apply(0.7f), calibration.axes[0].Apply(0.7f));

    // Three kinds of damage: no text, a document cut off in the middle, and a whole document of
    // the wrong kind.
    for (const std::string& damaged : {std::string(), xml.substr(0, xml.size() / 2), calibration.ToXml()}) {
        EXPECT_FALSE(ControllerMap::FromXml(damaged)) << damaged;
    }
    EXPECT_FALSE(imported.ImportXml(R"(<CalibrationMap><Axis centre="0" deadZone="1"/></CalibrationMap>)"));
}

TEST(InputSettings, AMisspeltElementNamesItsLine) {
    const Data data = Data::Parse(R"(players: [P]
behaviors: [{id: 0}]
categories: [{id: 0, name: Default, actions: [{id: 0, name: USE}]}]
maps: [{controller: Joystick, category: Default, bind: {USE: Sooth}}])");
    // The misspelt name stands on the fourth line of the text, counted from the one that opens the
    // raw string.
    EXPECT_THAT([&] { InputConfig::FromData(data); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("text:4")));
}

}  // namespace
}  // namespace Platform

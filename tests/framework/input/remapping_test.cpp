/*
 * Checks that changed pad bindings and layouts are stored and come back, and that damaged records
 * give way to the defaults. The fixture keeps one data directory for the whole test, and Restart
 * starts a new scene on it, so a test changes bindings or preferences, restarts and then asks
 * CommandOf what a button raises. The static helpers reach the mapping of the running scene and
 * need a pad plugged in.
 */
#include <gmock/gmock.h>

#include "framework/input/remapping/persistent_player_settings.h"
#include "platform/input/mapping/input_mapping.h"
#include "platform/input/mapping/user_data_store.h"
#include "platform/prefs/prefs.h"
#include "tests/framework/input/input_scene.h"

namespace Tarnwick::Controls {
namespace {

using OstwinExtras::PersistentPlayerSettings;
using testing::HasSubstr;

class Remapping : public testing::Test {
protected:
    Remapping() { Restart(); }

    void Restart() {
        EngineOptions options = TestScene::Options();
        options.dataDir = data.path();
        scene.reset();
        scene.emplace("", options);
    }

    static const Controller& Pad() { return *InputMapping::Get().FindController(ControllerType::Joystick, 0); }
    static ControllerMap& PadMap() { return *InputPlayer::Find()->maps().Find(Pad(), "Default", "Default"); }
    static int IdOf(std::string_view action) { return InputMapping::Get().config().FindAction(action)->id; }

    static void Unbind(std::string_view action) {
        // The action must be bound at this point, as the entry found is used without a check.
        PadMap().Remove(PadMap().FindFor(IdOf(action), AxisRange::Full)->id);
    }

    static void Bind(std::string_view action, PadButton button) {
        // Removes the old binding first, so that the action moves to the new button instead of
        // answering to both.
        Unbind(action);
        PadMap().Add({.actionId = IdOf(action), .element = {ElementType::Button, static_cast<int>(button)}});
    }

    static std::string KeyOf(std::string_view dataType) {
        // The pad's hardware identifier and guid are part of the key, so a record belongs to that
        // kind of pad; dataType separates the map from its list of known actions.
        return fmt::format(
            "OstwinSaveData|playerName=Player0|dataType={}|controllerMapType=JoystickMap|categoryId=0|"
            "layoutId=0|hardwareIdentifier={}|hardwareGuid={}",
            dataType, Pad().hardwareIdentifier, Pad().hardwareGuid);
    }

    /// The first command that a press of this button raises.
    std::string CommandOf(PadButton button) {
        std::string heard;
        // Registered under this fixture, so that RemoveAll below can take it off again before the
        // local string it writes to goes away. A button that raises no command gives an empty
        // string.
        scene->input().onActionCommand.Add(this, [&](InputLayer, ActionCommand command) {
            if (heard.empty()) heard = EnumName(command);
        });
        scene->Press(button);
        scene->input().onActionCommand.RemoveAll(this);
        return heard;
    }

    // Declared before the scene and therefore destroyed after it, so the directory outlasts the
    // scene that uses it.
    TempDir data;
    std::optional<InputScene> scene;
};

TEST_F(Remapping, ARebindingSurvivesAReplugAndARestart) {
    Bind("USE", PadButton::LeftStick);
    scene->pad.reset();
    scene->Frames();
    scene->pad.emplace();
    scene->Frames();
    EXPECT_EQ(CommandOf(PadButton::LeftStick), "USE");

    Restart();
    EXPECT_EQ(CommandOf(PadButton::LeftStick), "USE");
    EXPECT_EQ(CommandOf(PadButton::South), "");
}

TEST_F(Remapping, ANewActionGetsItsDefaultUnlessThePlayerHasTakenTheButton) {
    Unbind("HINT");
    Unbind("MENU");
    Bind("USE", PadButton::Start);
    InputMapping::Get().userDataStore()->Save();
    // An action missing from this list counts as new and gets its default binding; the empty entry
    // and the x are passed over. HINT returns to North that way, while MENU stays unbound, because
    // USE now holds Start.
    Prefs::SetString(KeyOf("ControllerMap_KnownActionIds"), "0,1,2,,x,3,5,6,7");
    Restart();
    EXPECT_EQ(CommandOf(PadButton::North), "HINT");
    EXPECT_EQ(PadMap().FindFor(IdOf("MENU"), AxisRange::Full), nullptr);
}

TEST_F(Remapping, ADamagedMapGivesWayToTheDefault) {
    Prefs::SetString(KeyOf("ControllerMap"), "<ControllerMap controller=");
    Restart();
    EXPECT_EQ(CommandOf(PadButton::South), "USE");
}

TEST_F(Remapping, ALayoutSwitchLastsAndAnUnknownLayoutLeavesThePadWithoutItsMaps) {
    const auto entry = [] {
        return PersistentPlayerSettings::GetControllerMapSettings(0, ControllerType::Joystick, "Default");
    };
    scene->input().RemapJP(true);
    EXPECT_EQ(CommandOf(PadButton::South), "BACK");
    EXPECT_THAT(
        Prefs::GetString(PersistentPlayerSettings::kKey),
        testing::StartsWith(R"({"_keys":[9999,0],"_values":[{"perControllerTypeSettings":{"_keys":[0,1,2,20],)"));
    Restart();
    EXPECT_EQ(CommandOf(PadButton::South), "BACK");

    // The unknown layout is stored as id -1 and takes the maps away, so South raises nothing.
    // After the restart the entry still reads UNKNOWN but the default maps are in place, and
    // choosing a layout that exists repairs the entry too.
    scene->input().ChangeLayout("Upside down");
    EXPECT_THAT(scene->TakeErrors(), HasSubstr("Upside down is not a valid Joystick Layout name."));
    EXPECT_EQ(entry()->layoutName(), "UNKNOWN");
    EXPECT_EQ(CommandOf(PadButton::South), "");
    EXPECT_THAT(Prefs::GetString(PersistentPlayerSettings::kKey), HasSubstr(R"({"layoutId":-1})"));
    Restart();
    EXPECT_EQ(entry()->layoutName(), "UNKNOWN");
    EXPECT_EQ(CommandOf(PadButton::South), "USE") << "no layout -1 is found, so the default maps stay";
    scene->input().RemapJP(false);
    EXPECT_EQ(entry()->layoutName(), "Default");
    EXPECT_EQ(CommandOf(PadButton::South), "USE");
}

TEST_F(Remapping, ABrokenOrIncompleteLayoutRecordLeavesTheDefaults) {
    const std::string player = R"({"perControllerTypeSettings":{"_keys":[],"_values":[]}})";
    // Cut-off text and a repeated key are reported as errors. Two keys with one value, and empty
    // lists, pass without that error. In all four cases the pad ends up with the default layout.
    for (const auto& [record, isError] : std::vector<std::pair<std::string, bool>>{
             {"{\"_keys\":[0", true},
             {R"({"_keys":[0,0],"_values":[)" + player + "," + player + "]}", true},
             {R"({"_keys":[0,4],"_values":[)" + player + "]}", false},
             {R"({"_keys":[],"_values":[]})", false}}) {
        Prefs::SetString(PersistentPlayerSettings::kKey, record);
        Restart();
        EXPECT_EQ(scene->TakeErrors().starts_with("Error loading JSON data."), isError) << record;
        EXPECT_EQ(
            PersistentPlayerSettings::GetControllerMapSettings(0, ControllerType::Joystick, "Default")->layoutName(),
            "Default");
        EXPECT_EQ(CommandOf(PadButton::South), "USE");
    }
}

}  // namespace
}  // namespace Tarnwick::Controls

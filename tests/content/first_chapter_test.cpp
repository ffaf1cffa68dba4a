// The walkthroughs show that the first chapter can be won. This shows what is seen and heard on the way.

#include <gtest/gtest.h>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/save/game_data.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/scene/controllables/controllable_walker.h"
#include "framework/scene/navigation/agent_walker.h"
#include "framework/ui/hud/cinematic_black.h"
#include "platform/audio/sound_emitter.h"
#include "platform/clips/puppet.h"
#include "platform/input/simulated_input.h"
#include "platform/render/camera.h"
#include "tests/drive/core/game_state.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using PnC::Controllables::ControllableWalker;

// Plays the first chapter and checks a walk behind the tree, a cut scene, and a restart from the
// autosave. The constructor enters the level in a fixed order: a first frame, a wait for the cover
// to go, the load, a second such wait, and a wait until the stage takes taps; the tests then act
// through Tap and Play and let time pass. The data folder belongs to the caller, so two of these
// made in turn on one folder share their saves, which is how a restart is played.
class Yard : public TestScene {
public:
    explicit Yard(const TempDir& data, bool fromAutosave = false) : TestScene("boot", OptionsWith(data)) {
        Frames();
        auto& loader = Find<Utils::SceneLoader>();
        const auto uncovered = [&] { return !loader.isLoading && !Loader::Loader::S()->node().active(); };
        EXPECT_TRUE(RunUntil(uncovered));
        loader.Load(Settings::Level::HouseYard, fromAutosave);
        EXPECT_TRUE(RunUntil(uncovered));
        EXPECT_TRUE(RunUntil([this] { return isIdle(); }));
    }

    /// The Yard takes a tap: also the bag has shown what it was given, and closed.
    bool isIdle() const {
        // Without an active state the level counts as busy, so a wait on this simply goes on.
        const auto* state = Find<PnC::States::StateMachine>("STATES").activeState();
        return state && state->name() == "Yard" && Drive::Game::PlayObstacle().empty();
    }
    /// By its name among the walkers: the bag has pouches of the same names.
    static ControllableWalker& Child(const std::string& name) {
        const auto walkers = Scenes::FindAll<ControllableWalker>();
        // A name that no walker has makes the index equal to the size, and `at` throws instead of
        // reading past the end.
        return *walkers.at(std::ranges::find(walkers, name, &Component::name) - walkers.begin());
    }
    void Play(std::string_view segment) const { Find<Timeline::TimelineController>("STATES").Run(segment); }

    void Tap(Vec2 world) {
        // Input is in screen points, so the place on the stage is projected through the main
        // camera as it stands now; a later camera move does not shift the tap.
        const Vec2 point = Camera::main()->WorldToScreenPoint({world, 0});
        SimulatedInput::PressFinger(point);
        Frames(2);
        SimulatedInput::LiftFinger(point);
        Frames(2);
    }

private:
    // Static, because it is called for the base class's argument, before this object exists.
    static EngineOptions OptionsWith(const TempDir& data) {
        EngineOptions options = Options();
        options.dataDir = data.path();
        return options;
    }
};

TEST(FirstChapter, TheBoyWalksRoundAndBehindTheTreeAndTheGirlFollows) {
    const TempDir data;
    Yard yard(data);
    const ControllableWalker& boy = Yard::Child("Boy");
    const Navigation::AgentWalker& body = *boy.charController;
    const float nearScale = body.node().localScale().x;
    const Vec3 girlAtFirst = Yard::Child("Girl").position();
    const Vec3 behindTree(-100, -212, 0);

    yard.Tap(behindTree);
    bool footsteps = false;
    ASSERT_TRUE(yard.RunUntil([&] {
        const Vec3 place = boy.position();
        // This runs at each test of the wait and so watches the whole way. The goal at -100,-212
        // lies just above this box, so coming straight up to it from below would cross the box and
        // fail.
        EXPECT_FALSE(place.x > -160 && place.x < 50 && place.y > -263 && place.y < -237) << "through the trunk";
        footsteps |= body.walkAudio->isPlaying();
        return !boy.autowalk();
    }));
    // The wait ended with the boy's walk; this leaves the girl time to come after him before her
    // distance is measured.
    yard.Run(2);
    EXPECT_LT(glm::distance(boy.position(), behindTree), 10);
    EXPECT_TRUE(footsteps);
    EXPECT_LT(body.node().localScale().x, nearScale);
    EXPECT_LT(body.node().FindBelow<Puppet>()->sortingOrder, 50);
    EXPECT_NE(Yard::Child("Girl").position(), girlAtFirst);
    EXPECT_LE(glm::distance(Yard::Child("Girl").position(), boy.position()), 200);
}

TEST(FirstChapter, ACutSceneBringsInTheBarsAndBlendsTheCameraThereAndBack) {
    const TempDir data;
    Yard yard(data);
    // The camera need not rest exactly on its marks, so both ends are compared with this much
    // slack.
    constexpr float kSway = 5;
    const Node& camera = Camera::main()->node();
    const float wideX = camera.position().x;
    const float closeX = yard.Get("GateShot").position().x;

    yard.Play("unlock");
    yard.Run(0.5);
    EXPECT_TRUE(yard.Find<HUD::CinematicBlack>().isShowing());
    // Half a second in, the camera must be more than 10 units from either shot. A hard cut would
    // already stand at one of them and fail.
    EXPECT_GT(camera.position().x, wideX + 10);
    EXPECT_LT(camera.position().x, closeX - 10);
    yard.Run(1);
    EXPECT_NEAR(camera.position().x, closeX, kSway);

    ASSERT_TRUE(yard.RunUntil([&] { return yard.isIdle(); }));
    // Being idle says nothing of the bars or the camera, which get this time to finish their way
    // back.
    yard.Run(1.5);
    EXPECT_FALSE(yard.Find<HUD::CinematicBlack>().isShowing());
    EXPECT_NEAR(camera.position().x, wideX, kSway);
}

TEST(FirstChapter, IsAsItWasSavedAfterARestart) {
    const TempDir data;
    const auto snapshot = [] { return Json::Parse(Save::GameData::instance()->GetStateSavePointAsJson()); };
    const auto gate = [](const Yard& yard) { return yard.Get("STAGE/Gate").FindBelow<Puppet>()->frame(); };
    Json before;
    std::map<std::string, Vec3> places;
    unsigned openGate = 0;
    {
        // This game ends with the block, before the second one starts, so what the second knows
        // can only come from the data folder.
        Yard yard(data);
        const unsigned shutGate = gate(yard);
        yard.Tap({400, -330});  // near the gate, where she waits when it opens: nobody walks on after the save
        yard.Run(4);
        // One sound is stopped and the theme is left alone, so the checks after the restart tell a
        // restored state from everything playing or everything silent.
        yard.Find<SoundEmitter>("Crickets").Stop();
        yard.Play("unlock");
        // The stage was idle before the cut scene, so a wait begun at once could end before the
        // scene has started.
        yard.Run(0.5);
        ASSERT_TRUE(yard.RunUntil([&] { return yard.isIdle(); }));
        before = snapshot();
        for (const char* name : {"Boy", "Girl"}) places[name] = Yard::Child(name).position();
        openGate = gate(yard);
        // If the gate looked the same open and shut, finding it unchanged after the restart would
        // prove nothing.
        ASSERT_NE(openGate, shutGate);
    }
    Yard yard(data, true);
    for (const auto& [name, place] : places) EXPECT_LT(glm::distance(Yard::Child(name).position(), place), 1) << name;
    EXPECT_EQ(gate(yard), openGate);
    EXPECT_FALSE(yard.Find<SoundEmitter>("Crickets").isPlaying());
    EXPECT_TRUE(yard.Find<SoundEmitter>("Theme").isPlaying());
    // These groups must match to the letter; positions were compared above with a tolerance
    // instead.
    for (const char* group : {"gameEventsMan", "inventories", "layerChangers", "popups"}) {
        EXPECT_EQ(snapshot().At(group).Dump(), before.At(group).Dump());
    }
}

}  // namespace
}  // namespace Tarnwick

/*
 * Pins down when shared instances come into being and what the scene's registry lists. The
 * singleton tests use two empty classes, one made on first access and one only on request. The
 * registry tests build scenes around ReferenceHelper and read its machine list and its ready
 * state, which depends on services added later.
 */
#include "framework/core/singleton.h"
#include "tests/framework/story.h"

namespace Tarnwick {
namespace {

using Components::ReferenceHelper;

class Lantern : public Utils::AutoSingleton<Lantern> {};
class Compass : public Utils::Singleton<Compass> {};

TEST(Singletons, AnAutomaticOneIsMadeOnlyByTheFirstAccessOfARun) {
    for (int run = 0; run < 2; ++run) {
        const TestScene scene;
        ASSERT_NE(Lantern::S(), nullptr);
        EXPECT_EQ(Lantern::S()->name(), "Lantern");
        // After its destruction, access gives null and makes no replacement within the same run. A
        // new scene starts a new run, so the second round gets a fresh instance.
        Lantern::S()->node().DestroyNow();
        EXPECT_EQ(Lantern::S(), nullptr);
    }
}

TEST(Singletons, ASecondIsReportedAndTheFirstStays) {
    TestScene scene;
    EXPECT_EQ(Compass::S(), nullptr);
    const Compass* first = Compass::InstanceAutoInit();
    ASSERT_NE(first, nullptr);

    Node& second = Scenes::CreateNode("Second");
    second.Add<Compass>();
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("Multiple singleton instances"));
    // The rejected second must not clear the shared pointer as it goes.
    second.DestroyNow();
    EXPECT_EQ(Compass::S(), first);
}

TEST(Registry, ListsAuthoredMachinesFirstAndThenTheActiveOnes) {
    TestScene scene(R"(
- {name: STATES, StateMachine: {}}
- {name: Hidden, active: false, StateMachine: {}}
- {name: Radio, StateMachine: {}}
- {name: Registry, ReferenceHelper: {stateMachines: [null, Radio]}}
- {name: Second, ReferenceHelper: {}}
)");
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("More than one instance of Reference helper in scene"));
    const ReferenceHelper& registry = *ReferenceHelper::instance();
    // The null entry is dropped, Radio stays first as authored, and STATES is added as the
    // remaining active machine. Hidden is inactive and is left out.
    ASSERT_EQ(registry.stateMachines.size(), 2U);
    EXPECT_EQ(registry.stateMachines[0]->name(), "Radio");
    EXPECT_EQ(registry.stateMachines[1].get(), registry.mainStateMachine.get());
    EXPECT_EQ(registry.currentLevel(), Level::None);
}

TEST(Registry, IsReadyOnlyOnceAudioAndTheHudAreBothThere) {
    TestScene scene("[{name: Registry, ReferenceHelper: {}}, {prefab: input/mapping}, {prefab: input/front_end}]");
    // Readiness is checked before a service is added, so the second round proves that audio alone
    // is not enough.
    for (const char* service : {"{name: Audio, SonikAudioManager: {}}", "{name: Hud, Hud: {}}"}) {
        scene.Frames(2);
        EXPECT_FALSE(ReferenceHelper::isInitialized());
        Scenes::Instantiate(Data::Parse(service));
    }
    scene.Frames(2);
    EXPECT_TRUE(ReferenceHelper::isInitialized());
}

}  // namespace
}  // namespace Tarnwick

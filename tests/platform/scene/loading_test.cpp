/*
 * Loads scenes from text and from content files and checks what was built, what is reported and
 * what survives. Faulty text may either throw or be logged, so the tests for mistakes gather both
 * into one string before they compare it. Probes serve as the loaded components because their
 * fields cover references, lists, enums, short forms and events. The last test follows a load by
 * its handle, from waiting to activation or failure.
 */
#include <gmock/gmock.h>

#include "platform/assets/data.h"
#include "platform/render/screen.h"
#include "tests/platform/scene/probe.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using testing::HasSubstr;

TEST(SceneFile, PrefabsTakeParametersAndOverridesAndKeepTheirReferencesToThemselves) {
    TestScene scene(R"(
- {each: {n: 1..2}, name: Pair$n, prefab: loading_test/pair, with: {size: $(n * 10 + 1)}, at: [$(i * 50), 0]}
- {name: Changed, prefab: loading_test/pair, Probe: 7, override: {Twin: {Probe: {mood: Cross}}}}
- {onlyIf: false, name: Absent})");
    // The second pair has n = 2 and i = 1, since i counts from 0: size is 2 * 10 + 1 = 21 and x is
    // 1 * 50.
    EXPECT_EQ(scene.Find<Probe>("Pair2").size, 21);
    EXPECT_EQ(scene.Get("Pair2").position().x, 50);
    // Each copy of the prefab refers to its own Twin, not to that of the first pair.
    EXPECT_EQ(scene.Find<Probe>("Pair2").other->node().path(), "Pair2/Twin");
    // A bare value goes to the field of the probe's short form, size.
    EXPECT_EQ(scene.Find<Probe>("Changed").size, 7);
    // The scene text gives this probe no mood, so 5, which is Glad, comes from the prefab. The
    // override changes the Twin alone.
    EXPECT_EQ(static_cast<int>(scene.Find<Probe>("Changed").mood), 5);
    EXPECT_EQ(EnumName(scene.Find<Probe>("Changed/Twin").mood), "Cross");
    EXPECT_FALSE(Scenes::FindNode("Absent"));
}

TEST(SceneFile, EveryMistakeNamesItsFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"Lantern: {}", "unknown component or setting \"Lantern\""},
        {"Probe: {colour: 1}", "Probe has no field \"colour\""},
        {"Probe: {size: '1,5'}", "expected a number"},
        {"Probe: {mood: Sad}", "is none of Calm, Cross, Glad"},
        {"Probe: {other: Nobody}", "there is no node \"Nobody\""},
        {"Probe: {nodes: Same}", "could be"},
        {"Probe: {onResize: A.Shrink}", "has an operation Shrink"},
        {"Probe: {size: $missing}", "nothing gives $missing a value"},
        {"prefab: ../../outside", "no path within the content folder"},
        {"at: [1, 2]]", ""},
    };
    for (const auto& [line, message] : cases) {
        TestScene scene;
        std::string error;
        try {
            scene.Load("- name: A\n  " + line + "\n- name: Same\n- name: Same");
            error = scene.TakeErrors();
        } catch (const ContentError& thrown) {
            error = thrown.what();
        }
        EXPECT_THAT(error, AllOf(testing::StartsWith("test.yaml:2: "), HasSubstr(message))) << line;
    }
}

TEST(SceneFile, ACopyRefersToItsOwnPartsAndSharesWhatLiesOutside) {
    TestScene scene(R"(
- name: Outside
  Probe: {}
- name: Original
  Probe: {other: Part, nodes: [Part, Outside], size: 3, onResize: [Part.Resize, {Outside.Resize: 9}]}
  children: [{name: Part, Probe: {}}])");
    Node& copy = scene.Get("Original").Clone();
    Probe& probe = *copy.Get<Probe>();
    // The copy's event reaches its own Part with the 5 it is raised with, and Outside with the 9
    // fixed in the text. The original's Part keeps its default of 1.
    probe.onResize(5);
    EXPECT_EQ(probe.size, 3);
    EXPECT_THAT(probe.nodes, testing::ElementsAre(&copy.child(0), &scene.Get("Outside")));
    EXPECT_EQ(probe.other->size, 5);
    EXPECT_EQ(scene.Find<Probe>("Original/Part").size, 1);
    EXPECT_EQ(scene.Find<Probe>("Outside").size, 9);
}

TEST(SceneFile, AMissingAssetIsNamedAndPlayGoesOn) {
    for (const char* line : {"SpriteRenderer: nowhere#ink", "Image: nowhere#ink", "Puppet: {design: nowhere}",
                             "ParticleEmitter: {sprite: nowhere#ink}", "VideoPlayer: {clip: nowhere}",
                             "SoundEmitter: {sound: nowhere, autoplay: true}"}) {
        TestScene scene;
        std::string error;
        try {
            // Doubled braces come out of the format as single ones; the lone pair takes the
            // component under test.
            scene.Load(
                fmt::format("- {{name: Eye, Camera: {{}}}}\n- {{name: A, {}}}\n- {{name: B, Probe: {{}}}}", line));
            // Errors are read after some frames and a capture, so an asset that is looked up only
            // when it is drawn is reported too.
            scene.Frames(3);
            Screen::Capture();
            error = scene.TakeErrors();
        } catch (const std::exception& thrown) {
            error = std::string("thrown: ") + thrown.what();
        }
        EXPECT_THAT(error, HasSubstr("nowhere")) << line;
        // B stands after the faulty node, so its late hook shows that the rest of the scene was
        // loaded and ran.
        EXPECT_THAT(Trace::Take(), HasSubstr("B.late")) << line;
    }
}

TEST(SceneLoad, WaitsForActivationAndSparesWhatIsKept) {
    TestScene scene("[{name: Old}, {name: Kept}]");
    Scenes::KeepAcrossLoads(scene.Get("Kept"));
    const auto load = Scenes::Load("loading_test/next", LoadMode::Single, Scenes::Activation::Held);
    scene.Frames(5);
    // A held load gets ready in the background, and the old scene stays until it is activated.
    EXPECT_TRUE(load->ready() && !load->done() && Scenes::FindNode("Old"));

    load->Activate();
    scene.Frames();
    EXPECT_TRUE(load->done() && Scenes::FindNode("Newcomer") && Scenes::FindNode("Kept") && !Scenes::FindNode("Old"));

    // A load that fails leaves the present scene in place.
    const auto broken = Scenes::Load("loading_test/broken");
    scene.Frames();
    EXPECT_TRUE(broken->failed() && Scenes::FindNode("Newcomer"));
    EXPECT_THAT(scene.TakeErrors(), HasSubstr("scenes/loading_test/broken.yaml:3: "));
}

}  // namespace
}  // namespace Platform

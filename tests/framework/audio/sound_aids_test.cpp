/*
 * Small scenes wire sound helpers to other nodes by name and check that each one acts only when
 * its trigger comes: a click for the parameter control, the level's banks for the initialize
 * helper.
 */
#include <gtest/gtest.h>

#include "framework/presentation/audio/controls/sonik_parameter_control.h"
#include "framework/presentation/audio/sonik_audio_manager.h"
#include "platform/audio/sound_emitter.h"
#include "platform/ui/widgets/button.h"
#include "tests/support/test_scene.h"

namespace Tarnwick::Audio {
namespace {

TEST(SoundAids, AButtonHandsItsNumberToTheEmitter) {
    TestScene scene(R"(
- name: Radio
  SoundEmitter: {sound: strain, parameters: {Effort: 0.25}}
  SonikParameterControl: {parameter: Effort, emitter: ., f: 3}
  Button: {onClick: Radio.SetValue}
)");
    const auto& radio = scene.Find<SoundEmitter>();
    EXPECT_FLOAT_EQ(radio.GetParameter("Effort"), 0.25f) << "nothing is handed over unasked";
    // The click reaches SetValue through the name in the scene text, and the control passes its f
    // of 3 on to Effort in the same call, with no frame in between.
    scene.Find<Button>().onClick();
    EXPECT_FLOAT_EQ(radio.GetParameter("Effort"), 3);
}

TEST(SoundAids, NodesWaitForTheLevelsBanks) {
    TestScene scene(R"(
- {name: Manager, SonikAudioManager: {commonBanksDirect: [common]}}
- {name: Registry, ReferenceHelper: {}}
- {name: Birds, active: false, SoundEmitter: {sound: crickets, autoplay: true}}
- {name: Starter, SonikInitializeHelper: [Birds]}
)");
    // Five frames give the common banks time to load, so Birds staying inactive is not merely a
    // matter of being early.
    scene.Frames(5);
    EXPECT_FALSE(scene.Get("Birds").active()) << "the common banks are not the level's";
    auto& manager = scene.Find<SonikAudioManager>();
    manager.Start(manager.LoadLevelBanks(Settings::Level::Forest));
    scene.Frames(3);
    EXPECT_TRUE(scene.Get("Birds").active());
}

}  // namespace
}  // namespace Tarnwick::Audio

#include <chrono>
#include <thread>

#include "platform/core/files.h"
#include "tests/framework/story.h"

namespace Tarnwick::HUD {
namespace {

using namespace std::chrono;

/// Frames go by in real time, for the preferences' own thread, until the condition holds.
bool WaitFor(Story& story, const std::function<bool()>& condition, seconds limit) {
    const auto end = steady_clock::now() + limit;
    while (!condition()) {
        if (steady_clock::now() > end) return false;
        story.Frames();
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

TEST(TroubleSigns, ShowWhileProgressCannotBeSavedAndGoWhenItIs) {
    const TempDir data;
    Story story(data.path());
    const Node& sign = story.Get("Unsaved");
    EXPECT_FALSE(sign.active());

    // The draft leads into a device that is always full. A failed write takes it away, and so the disk has room again.
    std::filesystem::create_symlink("/dev/full", data.path() / "prefs.json.new");
    Prefs::SetString("UnlockForest", "1");
    ASSERT_TRUE(WaitFor(story, [&sign] { return sign.active(); }, seconds(2)));
    EXPECT_THAT(story.TakeErrors(), HasSubstr("Progress cannot be saved"));

    ASSERT_TRUE(WaitFor(story, [&sign] { return !sign.active(); }, seconds(8)));
    EXPECT_TRUE(story.Logged("Progress is saved again"));
    EXPECT_NE(Files::Read(data.path() / "prefs.json").find("UnlockForest"), std::string::npos);
}

TEST(TroubleSigns, AChapterThatCannotBeOpenedGivesASignOnTheMenuAndKeepsItsSave) {
    Story story;
    Prefs::SetString("AutosaveData_Prison", R"({"level": "Prison"})");
    Prefs::SetString("AutosaveLevel", "Prison");
    story.Enter(Level::Prison, true);
    EXPECT_EQ(Story::level(), Level::MainMenu);
    const std::string errors = story.TakeErrors();
    EXPECT_THAT(errors, HasSubstr("NoSuchComponent"));
    EXPECT_THAT(errors, HasSubstr("Prison could not be loaded"));
    EXPECT_TRUE(story.Get("Unopened").active());
    EXPECT_EQ(Prefs::GetString("AutosaveData_Prison"), R"({"level": "Prison"})");
    EXPECT_EQ(GameData::GetLastSavedLevel(), Level::Prison);

    story.Run(8);
    EXPECT_FALSE(story.Get("Unopened").active());
}

}  // namespace
}  // namespace Tarnwick::HUD

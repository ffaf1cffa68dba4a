#include "platform/prefs/prefs.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using testing::HasSubstr;

class PrefsTest : public testing::Test {
protected:
    PrefsTest() { options.dataDir = folder.path(); }

    void StoreLevel(int level) const {
        const TestScene run({}, options);
        Prefs::SetInt("level", level);
    }

    TempDir folder;
    EngineOptions options = TestScene::Options();
    std::filesystem::path file = folder.path() / "prefs.json";
};

TEST_F(PrefsTest, ValuesKeepTheirKindFromRunToRun) {
    {
        const TestScene run({}, options);
        Prefs::SetInt("int", 3);
        Prefs::SetFloat("float", 1);
        Prefs::SetString("text", "{\"é\"}");
    }
    const TestScene run({}, options);
    EXPECT_EQ(Prefs::GetInt("int"), 3);
    EXPECT_EQ(Prefs::GetFloat("float"), 1);
    EXPECT_EQ(Prefs::GetString("text"), "{\"é\"}");
    EXPECT_EQ(Prefs::GetInt("float", -1), -1);
}

TEST_F(PrefsTest, AChangeReachesTheDiskUnaskedAndAtOnceOnPause) {
    const TestScene run({}, options);
    Prefs::SetInt("level", 1);
    const auto changed = std::chrono::steady_clock::now();
    while (!exists(file) && std::chrono::steady_clock::now() - changed < std::chrono::seconds(1))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Files::Read(file), R"({"level":1})");

    Prefs::SetInt("level", 2);
    Application::current().setPaused(true);
    EXPECT_EQ(Files::Read(file), R"({"level":2})");
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    StoreLevel(5);
    for (const std::string damage : {"{\"lev", "[]"}) {
        Files::Replace(file, damage);
        TestScene run({}, options);
        EXPECT_EQ(Prefs::GetInt("level"), 5);
        EXPECT_THAT(run.TakeErrors(), HasSubstr("is damaged"));
    }
    EXPECT_EQ(Files::Read(file.string() + ".damaged-1"), "{\"lev");
    EXPECT_EQ(Files::Read(file.string() + ".damaged-2"), "[]");
}

TEST_F(PrefsTest, AFileFarLargerThanAnySaveIsSetAsideAndOnlyTheLatestFewAreKept) {
    StoreLevel(5);
    const std::string bloated = R"({"level":5,"stray":")" + std::string(5 << 20, 'x') + R"("})";
    for (int start = 0; start < 5; ++start) {
        Files::Replace(file, bloated);
        Files::Replace(folder.path() / "prefs.spare.json", bloated);
        TestScene run({}, options);
        EXPECT_FALSE(Prefs::Has("stray"));
        EXPECT_THAT(run.TakeErrors(), HasSubstr("is damaged and has been kept as prefs.json.damaged-"));
        Prefs::SetInt("level", 6);
    }
    EXPECT_EQ(Files::Read(file), R"({"level":6})");
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(std::filesystem::exists(file.string() + fmt::format(".damaged-{}", number)), number > 2) << number;
    }
}

TEST_F(PrefsTest, AFailedWriteIsReportedOnceAndSparesTheFileUntilThereIsRoomAgain) {
    StoreLevel(5);
    TestScene run({}, options);
    const std::filesystem::path draft = file.string() + ".new";
    for (int level : {6, 7}) {
        std::filesystem::create_symlink("/dev/full", draft);
        Prefs::SetInt("level", level);
        Prefs::Flush();
        EXPECT_EQ(run.TakeErrors().find("Progress cannot be saved") != std::string::npos, level == 6);
        EXPECT_EQ(Files::Read(file), R"({"level":5})");
    }
    Prefs::Flush();
    EXPECT_EQ(Files::Read(file), R"({"level":7})");
}

/// Writes fail for as long as the draft is a way into a device that is always full.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& prefs) : draft(prefs.string() + ".new") {}

    /// A failed write takes the draft away, so the disk stays full only while this is called.
    void KeepFull() const {
        std::error_code ignored;
        std::filesystem::create_symlink("/dev/full", draft, ignored);
    }

private:
    std::filesystem::path draft;
};

TEST_F(PrefsTest, WhileTheDiskIsFullSavingIsTriedAgainUntilItWorksAndSaysSo) {
    StoreLevel(5);
    TestScene run({}, options);
    const FullDisk disk(file);
    disk.KeepFull();
    Prefs::SetInt("level", 6);
    const auto failed = std::chrono::steady_clock::now();
    const auto waited = [&failed] { return std::chrono::steady_clock::now() - failed; };
    while (!Prefs::Failing() && waited() < std::chrono::seconds(2))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(Prefs::Failing());
    while (waited() < std::chrono::seconds(4)) {  // a try or more in this while
        disk.KeepFull();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(Prefs::Failing());
    EXPECT_EQ(Files::Read(file), R"({"level":5})");

    while (Prefs::Failing() && waited() < std::chrono::seconds(12))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(Prefs::Failing());
    EXPECT_EQ(Files::Read(file), R"({"level":6})");
    const std::string errors = run.TakeErrors();
    EXPECT_EQ(errors.find("Progress cannot be saved"), errors.rfind("Progress cannot be saved")) << errors;
    EXPECT_TRUE(run.Logged("Progress is saved again"));
}

}  // namespace
}  // namespace Platform

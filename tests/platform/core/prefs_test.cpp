/*
 * Checks that preferences outlast a run and survive damage, a full disk, unreadable files, links
 * and permissions. Most tests store a level in one run, disturb the folder and then look at both
 * the values and the files in a later run. The store keeps prefs.json and a second copy,
 * prefs.spare.json, and writes by way of a draft ending in .new, which is where the tests make
 * writing fail. Only one run may be open at a time, so earlier ones are closed by a block or by
 * StoreLevel.
 */
#include "platform/prefs/prefs.h"

#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/prefs/pref_store.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

using testing::HasSubstr;

class PrefsTest : public testing::Test {
protected:
    PrefsTest() { options.dataDir = folder.path(); }

    // The scene ends with this method, and the end of a run writes what is pending, so the files
    // are up to date on return.
    void StoreLevel(int level) const {
        const TestScene run({}, options);
        Prefs::SetInt("level", level);
    }

    TempDir folder;
    EngineOptions options = TestScene::Options();
    // Depends on the folder, which therefore has to be declared before it.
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
    // A whole number stored as a float must come back as a float, so asking for an int yields the
    // fallback.
    EXPECT_EQ(Prefs::GetInt("float", -1), -1);
}

TEST_F(PrefsTest, AChangeReachesTheDiskUnaskedAndAtOnceOnPause) {
    const TestScene run({}, options);
    Prefs::SetInt("level", 1);
    const auto changed = std::chrono::steady_clock::now();
    // Nothing asks for a save here. The file is read the moment it appears, so it must appear
    // complete and not be filled bit by bit.
    while (!exists(file) && std::chrono::steady_clock::now() - changed < std::chrono::seconds(1))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Files::Read(file), R"({"level":1})");

    Prefs::SetInt("level", 2);
    Application::current().setPaused(true);
    // Read without any waiting, so pausing has to finish the write before it returns.
    EXPECT_EQ(Files::Read(file), R"({"level":2})");
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    StoreLevel(5);
    // The first text breaks off in the middle, while the second is proper JSON but not an object.
    // Both count as damage, and each is kept under the next free number.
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
        // The spare copy is spoiled as well, so there is nothing to fall back on and the run
        // starts empty.
        Files::Replace(folder.path() / "prefs.spare.json", bloated);
        TestScene run({}, options);
        EXPECT_FALSE(Prefs::Has("stray"));
        EXPECT_THAT(run.TakeErrors(), HasSubstr("is damaged and has been kept as prefs.json.damaged-"));
        Prefs::SetInt("level", 6);
    }
    EXPECT_EQ(Files::Read(file), R"({"level":6})");
    for (int number = 1; number <= 5; ++number) {
        // Five runs set five files aside and the last three stay, so numbers 1 and 2 are gone.
        EXPECT_EQ(std::filesystem::exists(file.string() + fmt::format(".damaged-{}", number)), number > 2) << number;
    }
}

TEST_F(PrefsTest, AFailedWriteIsReportedOnceAndSparesTheFileUntilThereIsRoomAgain) {
    StoreLevel(5);
    TestScene run({}, options);
    const std::filesystem::path draft = file.string() + ".new";
    for (int level : {6, 7}) {
        // Writing to /dev/full fails for lack of space. This call throws if the draft still
        // exists, so the second round also shows that a failed write clears its draft away.
        std::filesystem::create_symlink("/dev/full", draft);
        Prefs::SetInt("level", level);
        Prefs::Flush();
        EXPECT_EQ(run.TakeErrors().find("Progress cannot be saved") != std::string::npos, level == 6);
        EXPECT_EQ(Files::Read(file), R"({"level":5})");
    }
    // With the link gone the same change is tried again: the failed level 7 was kept in memory and
    // not dropped.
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
        // The link is usually still there from the last call, and that error is of no interest.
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
    // All the waits count from the same moment, so the limits of 2, 4 and 12 seconds are not added
    // up.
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
    // The first and the last place where the message is found are the same, so further failed
    // tries did not repeat it.
    EXPECT_EQ(errors.find("Progress cannot be saved"), errors.rfind("Progress cannot be saved")) << errors;
    EXPECT_TRUE(run.Logged("Progress is saved again"));
}

/// Every file of the folder, and what it holds.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        contents[entry.path().filename()] = Files::Read(entry.path());
    }
    return contents;
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsNeitherSetAsideNorWrittenOverAndTheSignShows) {
    StoreLevel(5);
    // Whoever runs the tests may read any file, so the refusal is the reader's.
    const PrefStore::Reader refuses = [](const std::filesystem::path& file) -> std::string {
        if (file.filename() == "prefs.json") throw std::system_error(EACCES, std::generic_category(), file.string());
        return Files::Read(file);
    };
    const auto before = Contents(folder.path());
    std::vector<std::string> errors;
    const Log::Listener listener([&errors](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    {
        PrefStore store(folder.path(), nullptr, refuses);
        EXPECT_TRUE(store.failing());
        EXPECT_EQ(store.Find("level")->AsInt(), 5) << "the spare copy is read";
        store.Set("level", 6);
        store.Flush();
    }
    // Compares names as well as contents, so a file set aside or a forgotten draft would show.
    EXPECT_EQ(Contents(folder.path()), before);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], HasSubstr("prefs.json cannot be read, so nothing will be saved"));
    EXPECT_THAT(errors[0], HasSubstr("Permission denied"));
}

TEST_F(PrefsTest, ALinkedFileIsWrittenThroughTheLink) {
    const TempDir elsewhere;
    std::filesystem::create_directory(elsewhere.path() / "saves");
    // Neither target exists yet. The first run has to create them through the links and the second
    // to replace them, while a draft simply renamed onto the link would turn it into a plain file.
    std::filesystem::create_symlink(elsewhere.path() / "saves/kept.json", file);
    // A relative link counts from the folder it lies in, not from where the program was started.
    std::filesystem::create_symlink("../" + elsewhere.path().filename().string() + "/saves/spare.json",
                                    folder.path() / "prefs.spare.json");
    StoreLevel(5);
    StoreLevel(6);
    for (const auto& link : {file, folder.path() / "prefs.spare.json"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
        EXPECT_EQ(Files::Read(link), R"({"level":6})") << link;
    }
    for (const char* name : {"kept.json", "spare.json"}) {
        EXPECT_EQ(Files::Read(elsewhere.path() / "saves" / name), R"({"level":6})") << name;
    }
}

TEST_F(PrefsTest, AFileWrittenAnewKeepsWhoMayReadAndWriteIt) {
    using std::filesystem::perms;
    const auto spare = folder.path() / "prefs.spare.json";
    StoreLevel(5);
    const std::map<std::filesystem::path, perms> chosen = {
        {file, perms::owner_read | perms::group_read | perms::others_read},
        {spare, perms::owner_read | perms::owner_write},
    };
    for (const auto& [path, bits] : chosen) std::filesystem::permissions(path, bits);
    StoreLevel(6);
    for (const auto& [path, bits] : chosen) {
        EXPECT_EQ(std::filesystem::status(path).permissions(), bits) << path;
        EXPECT_EQ(Files::Read(path), R"({"level":6})") << path;
    }
}

}  // namespace
}  // namespace Platform

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/files.h"
#include "platform/math/random.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "tests/faults/length.h"
#include "tests/support/test_scene.h"

namespace Faults {
namespace {

using namespace Platform;
using namespace std::chrono;

/// About what eighteen chapters' saves come to.
constexpr std::size_t kSaveSize = 200'000;

std::int64_t Now() {
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

/// A value that shows whether it is whole, and when it was made.
std::string SaveMadeAt(std::int64_t time) {
    return fmt::format("{0}{1:{2}}{0}", time, "", kSaveSize);
}

/// A forked process that runs `body`, which never returns, until this goes: then it is killed with no chance to tidy
/// up.
class Killable {
public:
    explicit Killable(const std::function<void()>& body) : process(fork()) {
        if (process != 0) return;
        try {
            body();
        } catch (...) {
        }
        _exit(EXIT_FAILURE);
    }
    Killable(const Killable&) = delete;
    Killable& operator=(const Killable&) = delete;
    ~Killable() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

private:
    pid_t process;
};

/// Saves for ever: by flushing, and so nearly always in mid-write, or in the store's own time.
[[noreturn]] void SaveForEver(const TempDir& folder, bool flushes) {
    PrefStore store(folder.path());
    while (true) {
        store.Set("save", SaveMadeAt(Now()));
        if (flushes) store.Flush();
        std::this_thread::sleep_for(milliseconds(1));
    }
}

/// When the stored save was made. It must be whole, and no file may have been found damaged.
std::int64_t ExpectAWholeStore(const TempDir& folder) {
    const Log::Listener listener([](Log::Level, std::string_view message) { ADD_FAILURE() << message; });
    const PrefStore store(folder.path());
    const std::string save = store.Find("save") ? store.Find("save")->AsString() : "0";
    const std::int64_t time = std::stoll(save);
    EXPECT_TRUE(save == SaveMadeAt(time));
    EXPECT_FALSE(exists(folder.path() / "prefs.json.damaged-1"));
    return time;
}

TEST(Killed, TheNextStartFindsAWholeAndRecentStore) {
    const TempDir folder;
    Random random(1);
    std::int64_t oldest = 0;
    for (int kill = 0; kill < (RunsInFull() ? 200 : 12); ++kill) {
        PrefStore(folder.path()).Set("save", SaveMadeAt(Now()));
        const bool flushes = kill % 4 != 0;
        {
            const Killable saver([&] { SaveForEver(folder, flushes); });
            std::this_thread::sleep_for(milliseconds(random.Range(1, flushes ? 80 : 1500)));
        }
        const std::int64_t killedAt = Now();
        oldest = std::max(oldest, killedAt - ExpectAWholeStore(folder));
    }
    fmt::print("the oldest store was {} ms behind\n", oldest);
    // The short form shares the machine with every other test, and so asks nothing of the clock.
    EXPECT_TRUE(!RunsInFull() || oldest <= 1000);
}

/// Every file of a folder, and what it holds.
std::map<std::string, std::string> Contents(const TempDir& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        contents[entry.path().filename()] = Files::Read(entry.path());
    }
    return contents;
}

/// Saves, says so through `ready`, and plays on, on the folder; saving again ten times a second when `saving`.
[[noreturn]] void PlayAsTheFirstCopy(const TempDir& folder, int ready, bool saving) {
    EngineOptions options = TestScene::Options();
    options.dataDir = folder.path();
    Engine engine(options);
    Prefs::SetString("save", "the first copy's");
    Prefs::Flush();
    Log::Warning("the first copy plays");  // so that its log is not empty
    static_cast<void>(write(ready, "!", 1));
    for (int frame = 0;; ++frame) {
        engine.Frame();
        if (saving && frame % 10 == 0) Prefs::SetInt("frame", frame);
        std::this_thread::sleep_for(milliseconds(10));
    }
}

/// The pipe through which the first copy says that it has saved.
std::array<int, 2> Pipe() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    return ends;
}

/// A copy of the game that has saved, and plays on, on the folder until this goes.
class Copy {
public:
    explicit Copy(const TempDir& folder, bool saving = false)
        : ends(Pipe()), game([&] { PlayAsTheFirstCopy(folder, ends[1], saving); }) {
        close(ends[1]);
        char ready = 0;
        static_cast<void>(read(ends[0], &ready, 1));
        close(ends[0]);
    }

private:
    std::array<int, 2> ends;
    Killable game;
};

TEST(TwoCopies, OnOneDataFolderTheSecondRefusesAndWritesNothing) {
    const TempDir folder;
    {
        const Copy first(folder);
        const auto before = Contents(folder);
        ASSERT_TRUE(before.contains("prefs.json"));
        for (int copy = 0; copy < (RunsInFull() ? 50 : 3); ++copy) {
            EngineOptions options = TestScene::Options();
            options.dataDir = folder.path();
            try {
                const Engine second(options);
                ADD_FAILURE() << "a second copy started";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("is in use by another copy"));
            }
            EXPECT_EQ(Contents(folder), before);
        }
    }
    // Once the first is gone, killed or not, the folder is free, and the first copy's save is there.
    const TestScene next({}, [&folder] {
        EngineOptions options = TestScene::Options();
        options.dataDir = folder.path();
        return options;
    }());
    EXPECT_EQ(Prefs::GetString("save"), "the first copy's");
}

EngineOptions OnTheFolder(const TempDir& folder) {
    EngineOptions options = TestScene::Options();
    options.dataDir = folder.path();
    return options;
}

std::string Stored(const TempDir& folder, std::string_view key) {
    const Json stored = Json::Parse(Files::Read(folder.path() / "prefs.json"));
    const Json* value = stored.Find(key);
    return value ? value->Dump() : "";
}

TEST(TwoCopies, AFolderDeletedUnderTheFirstIsMadeAgainByItAndTheSecondStillRefuses) {
    const TempDir folder;
    const Copy first(folder);
    std::filesystem::remove_all(folder.path());
    const auto deleted = steady_clock::now();
    const auto prefs = folder.path() / "prefs.json";
    while (!exists(prefs) && steady_clock::now() - deleted < seconds(10)) std::this_thread::sleep_for(milliseconds(20));
    ASSERT_TRUE(exists(prefs)) << "the first copy has not made the folder again";
    EXPECT_EQ(Stored(folder, "save"), R"("the first copy's")");
    EXPECT_THAT(Files::Read(folder.path() / "vesk.log"), testing::HasSubstr("went away while the game ran"));
    try {
        const Engine second(OnTheFolder(folder));
        ADD_FAILURE() << "a second copy started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("is in use by another copy"));
    }
    EXPECT_EQ(Stored(folder, "save"), R"("the first copy's")");
}

TEST(TwoCopies, AFolderDeletedUnderTheFirstAndTakenByASecondIsNotWrittenByTheFirst) {
    const TempDir folder;
    const Copy first(folder, true);
    std::optional<Engine> second;
    // The first copy looks for its folder every second or so, and might make it again before the second starts.
    for (int attempt = 0; attempt < 5 && !second; ++attempt) {
        std::filesystem::remove_all(folder.path());
        try {
            second.emplace(OnTheFolder(folder));
        } catch (const std::runtime_error&) {
            std::this_thread::sleep_for(milliseconds(100));
        }
    }
    ASSERT_TRUE(second) << "the second copy never had the folder";
    Prefs::SetString("save", "the second copy's");
    Prefs::Flush();
    const std::string frame = Stored(folder, "frame");  // what the first may have saved before it lost the folder
    const auto start = steady_clock::now();
    while (steady_clock::now() - start < seconds(4)) {  // over a try of the first's to save again
        second->Frame();
        std::this_thread::sleep_for(milliseconds(20));
    }
    EXPECT_EQ(Stored(folder, "save"), R"("the second copy's")");
    EXPECT_EQ(Stored(folder, "frame"), frame) << "the first copy saved";
}

}  // namespace
}  // namespace Faults

/*
 * Runs the log against real files in temporary folders and reads back what is left on the disk.
 * Some tests start a whole scene or engine, which opens the log in its data folder, and others
 * drive Log directly. The log file is shared by the whole process, so tests that set it themselves
 * also let it go again.
 */
#include "platform/core/log.h"

#include <chrono>
#include <cstdlib>
#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/files.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

TEST(Log, TheLogOfTheRunBeforeIsKeptUnlessItWasEmpty) {
    const TempDir folder;
    EngineOptions options = TestScene::Options();
    options.dataDir = folder.path();
    // Each call is one whole run, as the scene ends with the lambda.
    const auto run = [&options](std::string_view line) {
        const TestScene scene({}, options);
        if (!line.empty()) Log::Warning("{}", line);
    };
    run("the run that crashed");
    run("the next run");
    const auto log = [&folder](std::string_view name) { return Files::Read(folder.path() / name); };
    EXPECT_NE(log("vesk.previous.log").find("the run that crashed"), std::string::npos);
    EXPECT_NE(log("vesk.log").find("the next run"), std::string::npos);

    run("");
    // The first empty run still moves the log before it to the previous one. Only the second finds
    // an empty log, which must not push out the one worth keeping.
    run("");
    EXPECT_NE(log("vesk.previous.log").find("the next run"), std::string::npos);
    EXPECT_EQ(log("vesk.log"), "");
}

TEST(Log, ANamedPipeInPlaceOfTheFileIsLeftAloneAndTheRunGoesOn) {
    const TempDir folder;
    const auto pipe = folder.path() / "vesk.log";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::vector<std::string> lines;
    const Log::Listener listener([&lines](Log::Level, std::string_view message) { lines.emplace_back(message); });
    // Opening a pipe for writing waits until someone reads it, so this goes on in a thread of its
    // own where a hang can be noticed.
    auto started = std::async(std::launch::async, [&pipe] {
        Log::SetFile(pipe);
        Log::Warning("a line for nobody");
        Log::SetFile({});
    });
    if (started.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the log waits for a reader";
        // Without a reader the call to get below would never return.
        close(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));  // lets it go on
    }
    // Also makes the lines written by the other thread fit to be read here.
    started.get();
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines[0], testing::HasSubstr("There will be no log file: " + pipe.string() + " is not a plain file"));
}

TEST(Log, AFileDeletedUnderTheRunIsBegunAgain) {
    const TempDir folder;
    const auto file = folder.path() / "vesk.log";
    Log::SetFile(file);
    Log::Warning("before");
    std::filesystem::remove(file);
    Log::KeepFile();
    Log::Warning("after");
    // This time the file is in place and must be left as it is, or the line "after" would be lost.
    Log::KeepFile();
    Log::Warning("and on");
    Log::SetFile({});
    const std::string log = Files::Read(file);
    EXPECT_EQ(log.find("before"), std::string::npos);
    EXPECT_THAT(log, testing::ContainsRegex("warning: after\n.*warning: and on\n$"));
}

TEST(Log, WhyTheGameCannotStartIsInTheFile) {
    const TempDir folder;
    EngineOptions options = TestScene::Options();
    options.dataDir = folder.path();
    options.headless = false;
    setenv("SDL_VIDEODRIVER", "nowhere", 1);
    // A check that does not end the test, so the variable is cleared whatever the engine does.
    EXPECT_THROW(const Engine engine(options), std::runtime_error);
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_THAT(Files::Read(folder.path() / "vesk.log"), testing::HasSubstr("there is no display to open a window on"));
}

}  // namespace
}  // namespace Platform

#include "platform/core/log.h"

#include <gtest/gtest.h>

#include "platform/core/files.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

TEST(Log, TheLogOfTheRunBeforeIsKeptUnlessItWasEmpty) {
    const TempDir folder;
    EngineOptions options = TestScene::Options();
    options.dataDir = folder.path();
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
    run("");
    EXPECT_NE(log("vesk.previous.log").find("the next run"), std::string::npos);
    EXPECT_EQ(log("vesk.log"), "");
}

}  // namespace
}  // namespace Platform

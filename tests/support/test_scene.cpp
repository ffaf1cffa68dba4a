/*
 * Runs an engine for a test and watches its log. The constructor starts listening, builds the
 * engine and loads a scene; the test then advances frames on simulated time. Errors gather until
 * they are taken, and whatever is left at destruction fails the test.
 */
#include "tests/support/test_scene.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/assets/data.h"
#include "platform/time/time.h"

namespace Platform {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "vesk-test-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and the string then
    // holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

TestScene::TestScene(std::string_view scene, EngineOptions options)
    : listener([this](Log::Level level, std::string_view message) {
          lines.emplace_back(message);
          if (level == Log::Level::Error) errors.append(message).append("\n");
      }),
      engine(std::make_unique<Engine>(std::move(options))) {
    if (!scene.empty()) Load(scene);
}

TestScene::~TestScene() {
    // The engine goes first, while the listener still works, so that errors from shutting down are
    // counted too.
    engine.reset();
    if (!errors.empty()) ADD_FAILURE() << "errors were logged:\n" << errors;
}

EngineOptions TestScene::Options() {
    EngineOptions options;
    options.overlayDir = VESK_FIXTURE_DIR;
    options.headless = true;
    options.simulatedTime = true;
    options.simulatedFrameRate = 50;
    options.seed = 1;
    options.width = 1600;
    options.height = 900;
    return options;
}

EngineOptions TestScene::Options(int width, int height) {
    EngineOptions options = Options();
    options.width = width;
    options.height = height;
    return options;
}

void TestScene::Load(std::string_view scene, LoadMode mode) {
    // A colon marks the text as YAML; without one, "menu" would load scenes/menu.yaml.
    if (scene.find(':') != std::string_view::npos) {
        Scenes::LoadNow("test", Data::Parse(scene, "test.yaml"), mode);
    } else {
        Scenes::LoadNow(std::string(scene), Data::Load("scenes/" + std::string(scene) + ".yaml"), mode);
    }
}

void TestScene::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
}

void TestScene::Run(double seconds) {
    static_cast<void>(RunUntil([] { return false; }, seconds));
}

bool TestScene::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Sums of 0.02 may end a hair short of the limit, which would cost an extra frame. With the
    // tolerance, 0.5 seconds is 25 frames.
    constexpr double kTolerance = 1e-6;
    const double end = Time::unscaledNow() + limitSeconds - kTolerance;
    // Checked before the time is, so a condition met by the last frame still counts, and one
    // already met runs no frame.
    while (!condition()) {
        if (Time::unscaledNow() >= end) return false;
        engine->Frame();
    }
    return true;
}

Node& TestScene::Get(std::string_view path) const {
    Node* node = Scenes::FindNode(path, Search::IncludeInactive);
    if (!node) throw std::runtime_error("the test's scene has no node " + std::string(path));
    return *node;
}

std::string TestScene::TakeErrors() {
    return std::exchange(errors, {});
}

bool TestScene::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace Platform

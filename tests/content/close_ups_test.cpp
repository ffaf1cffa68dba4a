#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "framework/presentation/cameras/popup_cam.h"
#include "platform/render/camera.h"
#include "tests/content/walkthroughs.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {
namespace {

using Cam::PopupCam;

/// A tap this long before a close-up begins to open is what opened it.
constexpr double kOpeningTap = 2;
/// How far from that tap, in screen heights, the close-up may end as it shrinks away.
constexpr float kNearEnough = 0.1f;

/// The popups of the level as they open and close, and where the player's finger last left the stage: not a close-up,
/// nor a mini-game, which opens its own from its buttons.
class CloseUpWatch {
public:
    explicit CloseUpWatch(Drive::Driver& driver) : driver(driver) {}

    void Frame() {
        // A level begins with no close-up watched, and a tap in another, as on the menu's Continue, opened nothing
        // here.
        if (const std::string level = Drive::Game::LevelName(); level != std::exchange(lastLevel, level)) {
            lastTap.reset();
            seenOf.clear();
        }
        const auto popups = Scenes::FindAll<PopupCam>(Search::IncludeInactive);
        const bool onStage = std::ranges::none_of(popups, [](const PopupCam* popup) { return Open(*popup); }) &&
                             !Drive::Game::RunningMiniGame();
        if (wasDown && !driver.hands.pointerIsDown() && onStage)
            lastTap = {driver.hands.pointerPosition(), driver.now()};
        wasDown = driver.hands.pointerIsDown();

        for (PopupCam* popup : popups) {
            Seen& seen = seenOf[popup->key()];
            const bool open = Open(*popup);
            if (open && !seen.open) {
                const bool tapped = lastTap && driver.now() - lastTap->second < kOpeningTap;
                seen.tap = tapped ? std::optional(lastTap->first) : std::nullopt;
            } else if (!open && seen.open && seen.tap) {
                Check(*popup, *seen.tap);
            }
            seen.open = open;
        }
    }

    std::vector<std::string> mistakes;
    int checked = 0;

private:
    struct Seen {
        bool open = false;
        std::optional<Vec2> tap;  ///< what opened it, when a tap on the stage did
    };

    static bool Open(const PopupCam& popup) { return popup.showing() || popup.pending(); }

    /// As it has shrunk away, its middle lies where the camera leaves it.
    void Check(const PopupCam& popup, Vec2 tap) {
        ++checked;
        const Vec2 end(popup.cam->WorldToScreenPoint(popup.node().position()));
        const float height = popup.cam->pixelRect().height;
        const float off = glm::distance(end, tap) / height;
        if (off <= kNearEnough) return;
        mistakes.push_back(
            fmt::format("{} in {} shrinks into {:.0f},{:.0f}, {:.2f} screen heights from the tap at "
                        "{:.0f},{:.0f} that opened it",
                        popup.node().path(), Drive::Game::LevelName(), end.x, end.y, off, tap.x, tap.y));
    }

    Drive::Driver& driver;
    bool wasDown = false;
    std::string lastLevel;
    std::optional<std::pair<Vec2, double>> lastTap;
    std::map<std::string, Seen> seenOf;
};

/// Each chapter's walkthrough and its detour, by touch: a close-up that a tap on the stage opens shrinks back into the
/// place of that tap, on Back as on solving.
class CloseUps : public testing::TestWithParam<std::string> {};

TEST_P(CloseUps, ShrinkIntoWhatOpenedThem) {
    const std::string level = GetParam();
    for (const std::string folder : {"tests/walkthroughs/", "tests/walkthroughs/detours/"}) {
        const std::filesystem::path script = folder + level + ".txt";
        if (!std::filesystem::exists(script)) continue;
        SCOPED_TRACE(script.string());
        const TempDir data;
        EngineOptions options = Drive::Driver::Options();
        options.dataDir = data.path();
        Log::SetConsoleLevel(Log::Level::Error);
        Drive::Driver driver(options, Drive::Device::Touch);
        CloseUpWatch closeUps(driver);
        driver.afterFrame.Add(&closeUps, [&] { closeUps.Frame(); });
        driver.RunFile(script);
        driver.afterFrame.RemoveAll(&closeUps);
        for (const std::string& mistake : closeUps.mistakes) ADD_FAILURE() << mistake;
        if (closeUps.checked > 0) fmt::print("{}: {} close-ups shrank away\n", script.string(), closeUps.checked);
    }
}

INSTANTIATE_TEST_SUITE_P(, CloseUps, testing::ValuesIn(WalkedChapters()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace Tarnwick

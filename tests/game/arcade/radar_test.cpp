/*
 * Checks steering, restart and winning in a small scene made here, the boat's answer at different
 * frame rates in the shipped scene, and the drawn hints against the real layout. For the last,
 * DrawnRoutes reads polylines from the art in game units, and Clearance measures how far a boat on
 * such a line stays from a hazard.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "game/minigames/arcade/radar/radar_minigame.h"
#include "game/minigames/arcade/radar/submarine.h"
#include "platform/physics/collider_2d.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames::Radar {
namespace {

using Tarnwick::Controls::InputScene;

TEST(Radar, AFirmPushSteersARestartGoesBackToTheFirstStartAndTheGoalCloses) {
    InputScene scene(R"(
- name: Game
  Camera: {}
  Fader: {}
  FlimmerClipRef: {puppet: {sequences: {idle: {}, up: {}, down: {}, left: {}, right: {}}}}
  RadarMinigame: {miniGameCamera: ., scaleSubTransform: Hull, joystickClip: ., submarine: Boat, keysFader: .}
  children:
    - {name: Hull}
    - {name: Boat, Body2D: {mass: 3, drag: 2, gravityScale: 0}, CircleCollider2D: 20, RigidSaver: {rigid2d: .}, Submarine: {rigid: .}}
    - {name: Goal, at: [400, 0], CircleCollider2D: {radius: 50, isTrigger: true}}
)");
    auto& game = scene.Find<RadarMinigame>();
    const Node& boat = scene.Get("Boat");
    std::vector<int> outcomes;
    game.onGameOver.Add([&](int outcome) { outcomes.push_back(outcome); });
    game.StartGame();

    // The stick's length here is about 0.42, and such a weak push must not move the boat at all,
    // hence the exact comparison.
    scene.Push({0.3f, 0.3f}, 1);
    EXPECT_EQ(boat.position(), Vec3(0));
    scene.Push({1, 0}, 1);
    EXPECT_GT(boat.position().x, 50);

    // The boat is beyond x = 50 when the game closes. Were the second start to record that place
    // as home, the restart would bring it back there instead of to 0.
    game.CloseGame();
    game.StartGame();
    game.OnRestartClick();
    scene.Run(1);
    EXPECT_NEAR(boat.position().x, 0, 3);

    scene.Push({1, 0}, 5);
    EXPECT_EQ(outcomes, std::vector{0});
    EXPECT_FALSE(game.gameOn);
}

/// How far the desk's boat has risen after the stick has been held up so long, at that frame rate.
float Rise(int framesPerSecond, double seconds) {
    EngineOptions options = InputScene::Options();
    options.simulatedFrameRate = framesPerSecond;
    InputScene scene("- include: scenes/sea_down/radar", options);
    auto& game = scene.Find<RadarMinigame>();
    game.StartGame();
    scene.TakePad();
    scene.Run(1);
    // Measured after a second without a push, so that settling in is not counted as an answer to
    // the stick.
    const float before = scene.Get("Boat").position().y;
    scene.pad->SetStick({0, 1});
    scene.Run(seconds);
    return scene.Get("Boat").position().y - before;
}

TEST(Radar, AHeldPushIsAnsweredAtOnceAndAsStronglyAtAnyFrameRate) {
    EXPECT_GT(Rise(50, 0.1), 4) << "the boat is seen to start up within a few frames";
    for (const double seconds : {0.3, 0.6}) {
        EXPECT_NEAR(Rise(20, seconds), Rise(50, seconds), Rise(50, seconds) * 0.2) << "after " << seconds << " s";
    }
}

/// The dotted ways drawn for a radar game, on its glass and in its hint, anywhere in the art: the polylines below an
/// element whose `data-route` names the game's node, in that element's own units, which are the game's, y downwards.
std::vector<std::vector<Vec2>> DrawnRoutes(std::string_view game) {
    std::vector<std::vector<Vec2>> routes;
    for (const auto& file : std::filesystem::recursive_directory_iterator(EngineOptions::DefaultContentDir() / "art")) {
        if (file.path().extension() != ".svg") continue;
        pugi::xml_document document;
        document.load_file(file.path().c_str());
        for (const pugi::xpath_node& route : document.select_nodes("//*[@data-route]")) {
            if (route.node().attribute("data-route").value() != game) continue;
            for (const pugi::xpath_node& line : route.node().select_nodes(".//polyline")) {
                std::vector<Vec2>& points = routes.emplace_back();
                std::istringstream text(line.node().attribute("points").value());
                // Reads pairs such as "10,20 30,40": ignore(1) drops the one character between x
                // and y, and >> skips the space before the next x. Negating y turns SVG's downward
                // axis upwards, giving (10, -20) and (30, -40). The loop ends when no further
                // number can be read.
                for (float x = 0, y = 0; text >> x && text.ignore(1) >> y;) points.emplace_back(x, -y);
            }
        }
    }
    return routes;
}

/// How far the boat's middle stays from a wall, a rock or a fish, beyond touching it.
float Clearance(const Collider2D& hazard, Vec2 boat, float boatRadius) {
    const Vec2 at = Vec2(hazard.node().localPosition());
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&hazard)) {
        return glm::distance(boat, at) - circle->radius - boatRadius;
    }
    const Vec2 half = dynamic_cast<const BoxCollider2D&>(hazard).size / 2.0f;
    // Distance to an upright box, from what lies beyond its half size on each axis. With a half
    // size of (30, 20) and a boat (50, 10) away, the excess is (20, 0), so the gap is 20 less the
    // boat's radius. Inside the box the result is minus the radius.
    return glm::length(glm::max(glm::abs(boat - at) - half, Vec2(0))) - boatRadius;
}

TEST(Radar, EveryWayDrawnToTheStarLeadsFromTheBoatClearOfEveryRockAndFish) {
    // A child's steering wobbles about the line by this much.
    constexpr float kWobble = 10;
    TestScene scene("- include: scenes/sea_down/radar");
    const auto& game = scene.Find<RadarMinigame>();
    const Node& boat = game.submarine->node();
    const float boatRadius = boat.Get<CircleCollider2D>()->radius;
    std::vector<const Collider2D*> hazards;
    const Collider2D* star = nullptr;
    // The trigger is the star and the rest are hazards. emplace_back runs only on the branch for
    // non-triggers, so the star leaves no null entry in the list.
    for (const auto* collider : game.node().FindAllBelow<Collider2D>()) {
        if (&collider->node() == &boat) continue;
        (collider->isTrigger ? star : hazards.emplace_back()) = collider;
    }
    ASSERT_TRUE(star);

    const auto routes = DrawnRoutes(game.node().name());
    EXPECT_EQ(routes.size(), 2) << "the way on the glass and the way in the hint";
    for (const auto& route : routes) {
        ASSERT_GE(route.size(), 2);
        EXPECT_LT(glm::distance(route.front(), Vec2(boat.localPosition())), boatRadius) << "it starts at the boat";
        // With a radius of 0 this tests the bare end point. Only a circle can give less than 0
        // here, so the star has to have a circle collider.
        EXPECT_LT(Clearance(*star, route.back(), 0), 0) << "it ends in the star";
        for (const auto* hazard : hazards) {
            float closest = std::numeric_limits<float>::infinity();
            Vec2 where;
            for (std::size_t leg = 1; leg < route.size(); ++leg) {
                // along is a fraction of the leg, so each step covers two units: a leg of 100
                // advances by 0.02. A leg of no length is sampled once, as the step is then
                // infinite.
                for (float along = 0; along <= 1; along += 2 / glm::distance(route[leg - 1], route[leg])) {
                    const Vec2 at = glm::mix(route[leg - 1], route[leg], along);
                    if (const float clearance = Clearance(*hazard, at, boatRadius); clearance < closest) {
                        closest = clearance;
                        where = at;
                    }
                }
            }
            EXPECT_GE(closest, kWobble) << hazard->node().name() << " beside the way at " << where.x << "," << where.y;
        }
    }
}

}  // namespace

}  // namespace Vesk::MiniGames::Radar

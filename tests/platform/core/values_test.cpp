/*
 * Covers the small value types that the rest builds on: JSON, rounding and angles, curves, numbers
 * as text and random draws. Each test feeds in a short text or number and compares the exact
 * result. The locale test changes a setting of the whole process and puts it back itself.
 */
#include <algorithm>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "platform/assets/data.h"
#include "platform/core/json.h"
#include "platform/math/random.h"
#include "tests/support/test_scene.h"

namespace Platform {
namespace {

TEST(Json, KeepsOrderAndKindsOfNumberAndMergesDeeply) {
    Json json = Json::Parse(R"({"z":1,"a":{"list":[1,2],"keep":2.0},"ticks":638545248000000001})");
    // Objects are merged key by key, lists gain only the items they lack, and a null removes its
    // key.
    json.Merge(Json::Parse(R"({"a":{"list":[2,3]},"z":null,"new":"True"})"));
    json["tenth"] = 0.1f;
    EXPECT_EQ(json.Dump(),
              R"({"z":1,"a":{"list":[1,2,3],"keep":2.0},"ticks":638545248000000001,"new":"True","tenth":0.1})");
    EXPECT_TRUE(json.At("new").AsBool());
    // The number is kept in full but is far beyond the range of an int, and asking for one must
    // fail instead of cutting it short.
    EXPECT_THROW(json.At("ticks").AsInt(), JsonError);
    EXPECT_THROW(json.At("absent"), JsonError);
    // Depth must be limited, as a reader that calls itself for each bracket could run out of
    // stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
}

TEST(Json, AnErrorQuotesOnlyAShortAndEscapedPieceOfTheText) {
    // One text has a byte that is not UTF-8 after 3000 letters, the other is nothing but control
    // characters. The last character tells the two apart below.
    for (const std::string& text : {"{\"a\": \"" + std::string(3000, 'x') + "\xff\"}", std::string(2000, '\x01')}) {
        try {
            static_cast<void>(Json::Parse(text));
            ADD_FAILURE() << "read";
        } catch (const JsonError& error) {
            const std::string_view message = error.what();
            EXPECT_LT(message.size(), 160U) << message;
            EXPECT_TRUE(std::ranges::all_of(message, [](char letter) { return letter >= ' ' && letter <= '~'; }))
                << message;
            EXPECT_NE(message.find(text.back() == '}' ? "\\xff" : "\\x01"), std::string::npos) << message;
        }
    }
}

TEST(Math, HalvesRoundToEvenAndRotationsReadBack) {
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(1.5), 2);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(Angle(Vec3(1, 0, 1), kForward), 45);
    EXPECT_NEAR(ToEuler(LookRotation(kRight)).y, 90, 1e-3f);
    // Angles come back from 0 to 360, so 350 must not turn into -10.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(350, 200, 0), Vec3(0, 0, 359)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 1e-2f);
    }
}

TEST(Curve, IsFlatBeyondItsEndsAndTheLaterOfTwoKeysWins) {
    // Two keys at time 1 make a jump: the curve climbs towards 10 before it, is 20 at 1 itself and
    // goes on from there, reaching 30 at 1.5.
    const auto curve = Data::Parse("[[0, 0], [1, 10], [1, 20], [2, 40]]").As<Curve>();
    for (const auto& [time, value] :
         {std::pair{-1.0f, 0.0f}, {0.25f, 2.5f}, {1.0f, 20.0f}, {1.5f, 30.0f}, {9.0f, 40.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << "at " << time;
    }
}

/// How much of the world writes its numbers: 1.234,5
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Numbers, ReadAndPrintAlikeInEveryLocale) {
    // The locale owns the new facet and deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    Json json = Json::Parse(R"({"half":1234.5})");
    json["tenth"] = 0.1f;
    const std::string dumped = json.Dump();
    const float read = Data::Parse("[1234.5, 2]").As<Vec2>().x;
    // Put back before the checks, so that neither their messages nor later tests print with
    // commas.
    std::locale::global(before);

    EXPECT_EQ(dumped, R"({"half":1234.5,"tenth":0.1})");
    EXPECT_FLOAT_EQ(read, 1234.5f);
}

TEST(Random, OneSeedGivesOneRun) {
    const auto draws = [](unsigned seed) {
        auto options = TestScene::Options();
        options.seed = seed;
        const TestScene scene({}, options);
        return std::pair(Random::shared().Value(), Random::NewSeed());
    };
    // Each draw starts a scene of its own, so the seed has to set both sources of chance afresh.
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

}  // namespace
}  // namespace Platform

/*
 * Feeds each reader two kinds of broken text: openings nested very deep, then 500 damaged copies
 * of the reader's own sample. One reader serves all the feeds of its test. Nothing is asserted, as
 * Feed has only to return.
 */
#include <array>

#include <gtest/gtest.h>

#include "platform/math/random.h"
#include "tests/faults/readers.h"

namespace Faults {
namespace {

using Platform::Random;

constexpr std::array<std::string_view, 12> kSplinters{"-1", "1e39", "99999999999", "null", "[]", "{}",
                                                      "\"", "../",  "$",           "&a",   "*a", "\xff"};

std::string Damaged(std::string text, Random& random) {
    const auto upTo = [&](std::size_t end) { return static_cast<std::size_t>(random.Range(0, static_cast<int>(end))); };
    for (int blow = random.Range(1, 4); blow > 0; --blow) {
        // The other pieces are copied from the text as earlier blows left it, so damage can build
        // on damage.
        const std::string piece = random.Value() < 0.6f ? std::string(kSplinters[upTo(kSplinters.size())])
                                                        : text.substr(upTo(text.size()), upTo(12));
        const std::size_t at = upTo(text.size());
        text.replace(at, upTo(6), piece);
    }
    return text;
}

class DamagedInput : public testing::TestWithParam<std::string> {};

// The short form of what vesk-fuzz does. A crash or a stray exception is the failure.
TEST_P(DamagedInput, IsAnErrorAndNeverACrash) {
    const auto reader = Reader::Make(GetParam());
    const std::string sample = reader->Sample();
    for (const std::string_view opening : {"[", "{\"a\":", "<a>", "- "}) {
        // Filled by length, not depth: "[" nests 200,000 levels, the five characters of {"a": only
        // 40,000.
        std::string deep;
        while (deep.size() < 200'000) deep += opening;
        reader->Feed(deep);
    }
    // With a fixed seed and a fresh copy of the sample each round, every run feeds the same
    // inputs.
    Random random(1);
    for (int round = 0; round < 500; ++round) reader->Feed(Damaged(sample, random));
}

INSTANTIATE_TEST_SUITE_P(, DamagedInput, testing::ValuesIn(Reader::names()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace Faults

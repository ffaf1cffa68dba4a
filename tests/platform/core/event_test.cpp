/*
 * Lets small listeners append their letter to a shared string, so that the string shows who was
 * called and in what order.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

struct Ear : Object {
    Ear(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }

    std::string& heard;
    char name;
};

TEST(Event, KeepsOrderAndDuplicatesAndRemovesTheLatestOfAnIdentity) {
    std::string heard;
    Ear a(heard, 'a');
    Ear b(heard, 'b');
    Event<> event;
    for (Ear* ear : {&a, &b, &a, &b}) event.Add(ear, &Ear::Hear);
    // Takes out the second a, which leaves a, b, b. The listener in the block below leaves the
    // event when it is destroyed.
    event.Remove(&a, &Ear::Hear);
    {
        Ear gone(heard, 'g');
        event.Add(&gone, &Ear::Hear);
    }
    event();
    EXPECT_EQ(heard, "abb");
}

TEST(Event, DispatchesOverASnapshotAndSurvivesReentry) {
    std::string heard;
    Ear first(heard, 'f');
    Ear leaving(heard, 'l');
    Ear joining(heard, 'j');
    Event<> event;
    event.Add(&first, [&] {
        // It must leave before the nested call, or it would call itself without end. The nested
        // call reaches only joining; the outer one then goes on with its snapshot and still
        // reaches leaving.
        event.RemoveAll(&first);
        event.Remove(&leaving, &Ear::Hear);
        event.Add(&joining, &Ear::Hear);
        event();
    });
    event.Add(&leaving, &Ear::Hear);
    event();
    EXPECT_EQ(heard, "jl");
}

}  // namespace
}  // namespace Platform

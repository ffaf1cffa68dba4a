/*
 * Checks which nodes hear of the pointer, and in what order. A recorder on a node appends each
 * event to a string, the simulated hand of UiScene moves, presses and lifts, and the whole string
 * is compared, so an extra or misplaced event fails too. The raycast test asks directly what lies
 * under a point.
 */
#include "platform/ui/events/event_trigger.h"
#include "tests/platform/ui/ui_scene.h"

namespace Platform {
namespace {

/// Writes down every event that its node gets.
class Recorder : public UiHandler {
public:
    std::string* record = nullptr;

    bool Handles(UiEventKind kind) const override { return kind != UiEventKind::Select; }
    // An entry reads "B.Drop:A ", with the dragged node named for a drop only; the trailing space
    // is part of the expected strings.
    void Handle(UiEventKind kind, const PointerEvent& event) override {
        *record += name() + "." + EnumName(kind) + (kind == UiEventKind::Drop ? ":" + event.dragged->name() : "") + " ";
    }
};

class Pointer : public testing::Test {
protected:
    Pointer() {
        for (const char* name : {"A", "B"}) scene.Get(name).Add<Recorder>().record = &record;
    }

    // Declared before the scene so that it outlives the recorders that point to it.
    std::string record;
    // A has no image itself: it hears what happens to its child Face, so events must pass up to
    // the parent.
    UiScene scene{R"(
    - {name: A, at: [-200, 0], children: [{name: Face, UiRect: 100, Image: {}}]}
    - {name: B, at: [200, 0], UiRect: 100, Image: {}})"};
    const Vec2 a{600, 450};
    const Vec2 b{1000, 450};
};

TEST_F(Pointer, ClicksAfterUpDespiteASmallSlip) {
    // 6 pixels of 900 is under 0.01 of the height, too little to start a drag.
    scene.Drag(a, a + Vec2(6, 0));
    EXPECT_EQ(record, "A.Enter A.Down A.PrepareDrag A.Up A.Click ");
}

TEST(PointerDrag, BeginsAtTheSameShareOfTheScreenAtEverySize) {
    for (const auto& [width, height] : {std::pair{480, 270}, {1280, 720}, {3840, 2160}}) {
        UiScene scene("\n    - {name: A, UiRect: 100, Image: {}}", width, height);
        std::string record;
        scene.Get("A").Add<Recorder>().record = &record;
        const Vec2 middle = scene.Middle("A");
        // The slip that starts a drag lies between these shares of the height: 2.7 and 5.4 pixels
        // at 270, but 21.6 and 43.2 at 2160.
        for (const float heights : {0.01f, 0.02f}) {
            record.clear();
            scene.Drag(middle, middle + Vec2(heights * height, 0));
            EXPECT_EQ(record.find("BeginDrag") != std::string::npos, heights > 0.015f)
                << heights << " screen heights at " << width << "x" << height << ": " << record;
        }
    }
}

TEST_F(Pointer, DropsOnWhatIsUnderItBeforeTheDragEnds) {
    scene.Drag(a, b);
    EXPECT_EQ(record, "A.Enter A.Down A.PrepareDrag A.Exit B.Enter A.BeginDrag A.Drag A.Up B.Drop:A A.EndDrag ");
}

TEST_F(Pointer, LeavesWhenTheFingerLiftsEvenAfterATapWithinOneFrame) {
    // Both happen before a frame runs, and still the press and the lift must each be heard. A
    // lifted finger hovers over nothing, so an exit follows the click.
    SimulatedInput::PressFinger(b);
    SimulatedInput::LiftFinger(b);
    scene.Frames(4);
    EXPECT_EQ(record, "B.Enter B.Down B.PrepareDrag B.Up B.Click B.Exit ");
}

TEST_F(Pointer, SurvivesAHandlerThatDestroysItsNode) {
    Node& doomed = scene.Get("A");
    EventTrigger::Of(doomed).onDown.Add([&](const PointerEvent&) { doomed.Destroy(); });
    scene.Drag(a, b);
    // PrepareDrag still reaches A after the call to Destroy. From then on nothing more goes to A,
    // and B gets no drop, as there is nothing left to drag.
    EXPECT_EQ(record, "A.Enter A.Down A.PrepareDrag B.Enter ");
}

TEST(Raycast, ListsEveryTargetFromTheTopDown) {
    UiScene scene(R"(
    - {name: Raised, Canvas: {order: 1}, UiRect: 100, Image: {}}
    - {name: Under, UiRect: 300, Image: {}}
    - {name: Over, UiRect: 100, Image: {}}
    - {name: Off, active: false, Image: {}}
    - {name: Deaf, Image: {raycastTarget: false}}
    - {name: Open, CanvasGroup: {blocksRaycasts: false}, children: [{name: Inner, Image: {}}]}
- name: World
  Canvas: {space: World, order: -1}
  children: [{name: Door, at: [5000, 0], rotation: 90, UiRect: [400, 20], Image: {invisible: true}}])");
    scene.Get("Camera").setPosition({5000, 0, -1000});
    scene.Frames();
    const UiEvents& events = UiEvents::Get();
    std::vector<std::string> names;
    for (const UiHit& hit : events.Raycast({800, 450})) names.push_back(hit.node->name());
    // Canvas order decides first, then the later sibling lies on top. An invisible image still
    // counts; an inactive node, a non-target and the content of an open group do not.
    EXPECT_THAT(names, testing::ElementsAre("Raised", "Over", "Under", "Door"));

    // Raised has the same size and place as Over and hides it completely.
    EXPECT_FALSE(events.PointOn(scene.Get("Over")));
    EXPECT_THAT(events.PointOn(scene.Get("Raised")).value(), IsAt(800, 450));
    const Vec2 onDoor = events.PointOn(scene.Get("Door")).value();
    // Turned by 90 degrees the door is tall, and Under covers 150 pixels each way from the middle,
    // so the point found has to be beyond that.
    EXPECT_GT(std::abs(onDoor.y - 450), 150);
}

}  // namespace
}  // namespace Platform

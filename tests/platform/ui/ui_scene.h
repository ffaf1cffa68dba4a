/*
 * Puts a list of nodes on a screen canvas and plays the user's hand on it. The gestures are built
 * from simulated input followed by a frame, so that each change is seen before the next one is
 * made.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "platform/input/simulated_input.h"
#include "platform/ui/events/ui_events.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/test_scene.h"

namespace Platform {

/// A screen canvas with these children, and a hand to use it with. By default a unit is a pixel.
class UiScene : public TestScene {
public:
    // `children` has to begin with a line break and be indented below the canvas. The frame run
    // here lays the nodes out, so Middle can be asked at once.
    explicit UiScene(const std::string& children, int width = 1600, int height = 900)
        : TestScene(
              "- {name: Camera, at: [0, 0, -1000], Camera: {}}\n- name: Canvas\n  Canvas: {}\n  children:" + children,
              Options(width, height)) {
        Frames();
    }

    Vec2 Middle(std::string_view path) const { return Find<UiRect>(path).screenCenter().value(); }

    void MoveTo(Vec2 point) {
        SimulatedInput::MoveMouse(point);
        Frames();
    }
    void SetButton(Vec2 point, bool down) {
        SimulatedInput::SetMouseButton(point, down);
        Frames();
    }
    void Click(Vec2 point) { Drag(point, point); }
    // Takes four frames and goes to the end in a single jump, with no points between.
    void Drag(Vec2 from, Vec2 to) {
        MoveTo(from);
        SetButton(from, true);
        MoveTo(to);
        SetButton(to, false);
    }
    // The default of 0.02 seconds is one frame at the 50 a second of the tests.
    void Press(Key key, double seconds = 0.02) {
        SimulatedInput::SetKey(key, true);
        Run(seconds);
        SimulatedInput::SetKey(key, false);
        Frames();
    }

    static std::string Selected() {
        const Node* node = UiEvents::Get().selected();
        return node ? node->name() : "";
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1f;
}

}  // namespace Platform

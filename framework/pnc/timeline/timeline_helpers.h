#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Platform {
class CueSheet;
class Director;
}  // namespace Platform

namespace Tarnwick::Timeline {

/// Carries the targets of a director's tracks, by their place in the timeline, over to another timeline.
class TimelineBinder : public Component {
public:
    static void Describe(Type<TimelineBinder>& type);

    std::vector<Ref<Node>> bindings;

    Director* director() const;
    CueSheet* timelineAsset() const;
    void CopyBinding();
    void PasteBinding();
};

/// Lets a timeline's signals switch this node.
class ScenenodeToTimelineEvents : public Component {
public:
    static void Describe(Type<ScenenodeToTimelineEvents>& type);

    void EnableSceneNode() { node().SetActive(true); }
    void DisableSceneNode() { node().SetActive(false); }
};

}  // namespace Tarnwick::Timeline

#pragma once

namespace Platform {

/// A component of a node that `active` cues show, which keeps the node on a while after its cue has ended. While its
/// node is on, the track tells it each frame whether a cue holds it, and leaves the switching off to it.
class Lingering {
public:
    virtual ~Lingering() = default;

    /// A cue holds the node on.
    virtual void Held() = 0;
    /// No cue holds it any longer. It switches its node off once it is ready to.
    virtual void Released() = 0;
};

}  // namespace Platform

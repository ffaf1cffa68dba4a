/*
 * Places a node on locators and switches it on or off, blending positions where cues overlap. The
 * cues hold only settings; the mixer goes through those with weight, gathers one position and
 * writes it to the node once.
 */
#include <optional>

#include "framework/core/prelude.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::TransformPositioner {

class TransformPositionerBehaviour : public CueBehaviour {
public:
    Ref<Node> locator;
    bool activateGO = true;
};

class TransformPositionerMixerBehaviour : public TrackMixer {
public:
    void OnFrame(const TimelineFrame&) override {
        Node* node = track().target;
        if (!node) return;

        // Stays empty if no weighted cue has a locator, and the node then keeps its position.
        std::optional<Vec3> position;
        // With locators at x = 0 and x = 10 and weights 0.75 and 0.25, the first gives 0 and the
        // second moves it a quarter of the way, to 2.5. The order of the inputs therefore matters.
        for (const auto& input : inputs<TransformPositionerBehaviour>()) {
            if (input.weight() <= 0) continue;
            // Comes before the locator check, so a cue without a locator can still show or hide
            // the node. When cues overlap, the last weighted one decides.
            node->SetActive(input.activateGO);
            if (!input.locator) continue;
            // The first counts in full, whatever its weight.
            position =
                position ? Lerp(*position, input.locator->position(), input.weight()) : input.locator->position();
        }
        if (position) node->setPosition(*position);
    }
};

using TransformPositionerClip = CueOf<TransformPositionerBehaviour>;

/// Keeps a node on a locator, and slides it to the next as that one's cue fades in.
class TransformPositionerTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"place"}; }
    bool blends() const override { return true; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<TransformPositionerClip>();
        cue->target = line.Subject<Ref<Node>>();
        cue->pace = Cue::Pace::Lasting;
        cue->settings.locator = line.Get<Ref<Node>>("on");
        cue->settings.activateGO = line.Get("active", true);
        return cue;
    }

    std::unique_ptr<TrackMixer> CreateMixer() override { return std::make_unique<TransformPositionerMixerBehaviour>(); }
};

PLATFORM_TYPE(TransformPositionerTrack, Track);

}  // namespace Tarnwick::Timeline::TransformPositioner

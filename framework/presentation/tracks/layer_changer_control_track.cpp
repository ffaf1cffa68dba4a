/*
 * Sets the sorting order and layer of a character's layer changer while a cue runs. Reading the
 * cue finds the changer and makes its node the target, and every frame then sends the same two
 * values to it.
 */
#include "framework/presentation/clips/flimmer_animator_layer_changer.h"
#include "platform/timeline/cue_line.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::LayerChanger {

using Flimmers::FlimmerAnimatorLayerChanger;

// Sends its values again on every frame and does not restore the earlier ones itself.
class LayerChangerControlBehaviour : public CueBehaviour {
public:
    int sortingOrder = 0;
    std::string sortingLayer;

    void OnFrame(const TimelineFrame&) override {
        auto* changer = cue().target ? cue().target->Get<FlimmerAnimatorLayerChanger>() : nullptr;
        if (changer) changer->SetSortingOrder(sortingOrder, sortingLayer);
    }
};

using LayerChangerControlClip = CueOf<LayerChangerControlBehaviour>;

/// Gives a character a drawing order for as long as a cue lasts.
class LayerChangerControlTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"sort"}; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        // The changer may sit below the named node. The cue targets the changer's own node,
        // because OnFrame looks for the component on the target alone.
        auto* changer = line.Subject<Ref<Node>>()->FindBelow<FlimmerAnimatorLayerChanger>(Search::IncludeInactive);
        if (!changer) line.data().Fail("there is no layer changer on or below " + line.subject().text());

        auto cue = std::make_unique<LayerChangerControlClip>();
        cue->target = &changer->node();
        cue->pace = Cue::Pace::Lasting;
        cue->settings.sortingOrder = line.Require<int>("order");
        cue->settings.sortingLayer = line.Get<std::string>("layer");
        return cue;
    }
};

PLATFORM_TYPE(LayerChangerControlTrack, Track);

}  // namespace Tarnwick::Timeline::LayerChanger

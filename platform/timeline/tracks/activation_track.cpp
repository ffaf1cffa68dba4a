// The verbs that switch nodes on and off.

#include "platform/timeline/cue_line.h"
#include "platform/timeline/lingering.h"
#include "platform/timeline/track.h"

namespace Platform {

/// Keeps a node active during its cues and inactive at all other times, or until it lets itself go when it lingers.
class ActivationTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"active"}; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<Cue>();
        cue->target = line.Subject<Ref<Node>>();
        cue->pace = Cue::Pace::Lasting;
        return cue;
    }

    std::unique_ptr<TrackMixer> CreateMixer() override { return std::make_unique<Mixer>(); }

private:
    struct Mixer : TrackMixer {
        void OnFrame(const TimelineFrame&) override {
            Node* node = track().target;
            if (!node) return;
            const bool cued = FirstWeighted() != nullptr;
            if (auto* lingering = node->active() ? node->Get<Lingering>() : nullptr) {
                if (!cued) {
                    lingering->Released();
                    return;
                }
                lingering->Held();
            }
            node->SetActive(cued);
        }
    };
};

PLATFORM_TYPE(ActivationTrack, Track);

/// Activates or deactivates a node once, and leaves it so.
class SwitchTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override { return {"show", "hide"}; }

    std::unique_ptr<Cue> ReadCue(CueLine& line) const override {
        auto cue = std::make_unique<CueOf<Switch>>();
        cue->target = line.Subject<Ref<Node>>();
        cue->pace = Cue::Pace::Alongside;
        cue->neverSkipped = true;
        cue->settings.active = line.verb() == "show";
        return cue;
    }

private:
    struct Switch : CueBehaviour {
        bool active = true;

        void OnEnter(const TimelineFrame&) override {
            if (Node* node = cue().target) node->SetActive(active);
        }
    };
};

PLATFORM_TYPE(SwitchTrack, Track);

}  // namespace Platform

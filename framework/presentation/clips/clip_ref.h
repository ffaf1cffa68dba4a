#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"
#include "framework/core/save/savable.h"
#include "framework/presentation/audio/stop_mode.h"
#include "platform/audio/sound_instance.h"

namespace Platform {
struct PuppetSequence;
}

namespace Tarnwick::ClipRefs {

class FlimmerClipRef;

PLATFORM_ENUM(WrapMode, Once, Loop);

/// The handle through which the game drives one animated clip. Frames are numbered over the whole clip. A clip is
/// hidden by moving it far behind the camera, so that it keeps its state.
class ClipRef : public Component, public Save::ISavable {
public:
    static constexpr float OFF_SCREEN_POINT_VALUE = -100000;
    static constexpr float OFF_SCREEN_POINT_VALUE_SIZE = 100000;
    static inline const Vec3 OFFSCREEN{0, 0, OFF_SCREEN_POINT_VALUE};

    static void Describe(Type<ClipRef>& type);

    bool isSavable = true;
    bool alwaysRender = false;
    Event<FlimmerClipRef&> onUpdateFlimmer;
    Event<FlimmerClipRef&> onFirstFrameFlimmer;
    bool hideOnStart = false;
    /// The order that a timeline gives the clip when its cue names none; 0 for no default.
    int defaultLayer = 0;
    /// A sorting order, despite its name.
    int sortingLayer = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::string defaultSequence;
    bool lowPriority = false;
    /// A frozen clip counts as awake only while it is on screen.
    bool freeze = false;
    bool wasPlaying = false;
    bool wasPlayingPause = false;
    /// The sound that starts anew with every pass of the sequence.
    SoundName sonikEventName;
    bool audioPlaying = false;
    SoundInstance sonikEventInstance;
    Timeline::Soniks::STOP_MODE audioStopMode = Timeline::Soniks::STOP_MODE::AllowFadeout;

    // Showing and hiding

    /// The node that is moved to hide the clip; null when there is none.
    virtual Node* movieClipGo() const = 0;
    bool IsOffScreen() const;
    bool isHidden() const { return IsOffScreen(); }
    void SetOffScreen();
    void SetOnScreen();
    void ResetFlimmerLocalPosition();
    void Hide();
    /// Plays on when the clip was playing as it was hidden.
    void Show();
    virtual void SetLayer(int order) = 0;
    /// Applies the stored settings to the clip again, and stops it at the start of `defaultSequence`.
    virtual void UpdateFlimmer() = 0;
    void CopyToFlimmer() { UpdateFlimmer(); }

    // Playing

    virtual void SetSequence(std::string_view sequence, bool play = true) = 0;
    void SetSequence(std::string_view sequence, bool play, WrapMode mode);
    /// Plays the sequence once and waits for as long as it lasts, whatever becomes of the clip meanwhile.
    Routine PlaySeqDo(std::string sequence);
    virtual void SetWrapMode(WrapMode mode) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void GotoAndPlay(unsigned frame) = 0;
    virtual void GotoAndStop(unsigned frame) = 0;
    /// Advances the clip at once, playing or not.
    virtual void OnUpdate(float seconds) = 0;
    virtual void Rewind() {}
    /// The game's pause: ending it resumes only a clip that it stopped.
    void SetPause(bool value);

    virtual bool isPlaying() const = 0;
    bool atLastFrame() const;
    /// Of the current sequence, in seconds.
    virtual float clipDuration() const = 0;
    virtual const PuppetSequence* GetSequence(std::string_view name) const = 0;
    virtual std::vector<std::string> SequenceNames() const = 0;
    virtual std::string currentSequenceName() const = 0;
    virtual unsigned currentSequenceIndex() const = 0;
    virtual unsigned currentSequenceStartFrame() const = 0;
    virtual unsigned currentSequenceEndFrame() const = 0;
    virtual unsigned currentFrameNumber() const = 0;

    // Timing

    virtual bool perfectTiming() const = 0;
    virtual void setPerfectTiming(bool value) = 0;
    virtual unsigned assetFPS() const = 0;
    virtual unsigned targetFPS() const = 0;
    virtual void setTargetFPS(unsigned rate) = 0;
    virtual float targetSPF() const = 0;
    virtual float stopWatch() const = 0;
    virtual void setStopWatch(float seconds) = 0;
    virtual float storedTime() const = 0;
    virtual void setStoredTime(float seconds) = 0;

    // The clip itself

    virtual bool isBaked() const = 0;
    virtual bool isNormal() const = 0;
    virtual bool nullMovieClip() const = 0;
    virtual bool nullAsset() const = 0;
    virtual int timelineID() const = 0;
    virtual bool noMesh() const = 0;
    virtual bool visible() const = 0;
    virtual bool rendererVisible() const = 0;
    virtual bool isAwake() const = 0;

    // Sound

    virtual void SetLoopingAudioEvent(std::string_view /*eventName*/) {}
    void PlaySonikEvent();
    void StopSonikEvent();

    // Saving

    bool shouldSerialize() const override { return isSavable; }
    virtual std::string GetKey() const;
};

}  // namespace Tarnwick::ClipRefs

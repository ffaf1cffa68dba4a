#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clips/placed_part.h"
#include "platform/clips/puppet_design.h"
#include "platform/clips/puppet_textures.h"
#include "platform/render/renderer.h"

namespace Platform {

class PuppetPart;

/// Draws a figure of parts and plays its named sequences. Frames are numbered over all sequences; the picture moves
/// smoothly between them. Without a design it draws nothing and stays on an empty sequence.
class Puppet : public Renderer {
public:
    PLATFORM_MEMBER_ENUM(Wrap, Once, Loop);

    static void Describe(Type<Puppet>& type);

    /// Call `Reload` after changing either.
    Asset<PuppetDesign> design;
    Ref<IPuppetTextureSource> textureSource;
    /// The one to start with; the design's first unless given.
    std::string sequence;
    bool playOnStart = true;
    /// For sequences that do not loop by themselves.
    Wrap wrap = Wrap::Once;
    bool flipped = false;
    bool hidden = false;
    bool ignoreTimeScale = false;
    /// A puppet that is not baked gives each part a child node.
    bool baked = true;
    /// `setTint` concerns only this puppet.
    bool individualMaterial = false;
    /// A frame that was chosen is shown once before time moves on.
    bool perfectTiming = false;
    /// Something else, such as an animator, calls `Advance`.
    bool driven = false;
    /// Unless one of these holds, the puppet saves the work of following its frames while it is out of sight.
    bool awake = true;
    bool alwaysRender = false;
    /// The time gathered towards the next frame.
    float stopWatch = 0;
    /// The time played since the sequence was chosen.
    float storedTime = 0;

    /// At the start of every pass.
    Event<> onFirstFrame;
    Event<> onFrameChange;
    /// A sequence played once has come to its end.
    Event<> onStop;

    std::span<const PuppetSequence> sequences() const;
    const PuppetSequence* FindSequence(std::string_view name) const;
    const PuppetSequence& currentSequence() const;
    unsigned sequenceIndex() const;
    /// Starts it over. An unknown name changes nothing.
    void SetSequence(std::string_view name, bool play = true);
    /// Also overrules a sequence that loops by itself: the current one, and one chosen before the puppet next moves on.
    void setWrap(Wrap mode);
    bool looping() const;
    /// Puts a loop out of step with other puppets that play it.
    void setUnsync(bool unsync);

    bool isPlaying() const { return playing; }
    /// Does not rewind a sequence that has ended.
    void Play();
    void Pause() { playing = false; }
    /// Pauses and rewinds.
    void Stop() { GotoAndStop(currentSequence().startFrame); }
    /// Frames beyond the current sequence count as its first or last.
    void GotoAndPlay(unsigned frame);
    void GotoAndStop(unsigned frame);
    unsigned frame() const { return frame_; }
    /// Of the current sequence, in seconds.
    float duration() const;

    unsigned frameRate() const;
    void setFrameRate(unsigned rate) { frameRate_ = std::max(rate, 1U); }
    float secondsPerFrame() const { return 1.0f / static_cast<float>(frameRate()); }

    /// One frame of play.
    void Advance(float seconds);
    /// Moves on by this much at once, playing or not.
    void Step(float seconds);
    /// Eases from the present picture into whatever is shown next.
    void BlendFromHere(float seconds);

    void setTint(Color tint);
    /// The pictures that its parts are drawn with.
    std::span<const Asset<Sprite>> drawings() const { return sprites; }
    /// The parts' nodes, back to front; none when baked.
    std::vector<PuppetPart*> parts();
    /// Takes up the design and the textures anew.
    void Reload();
    /// Lets go of the textures and of the parts' nodes.
    void Clear();
    /// Works the picture out anew when it is next needed.
    void Invalidate() { stale = true; }

    void Draw(DrawList& list) override;

protected:
    Rect localRect() const override;
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Seek(unsigned frame, bool play);
    void ShiftPhase();
    void Arrange() const;
    void MovePartNodes();

    const PuppetSequence* current = nullptr;
    unsigned frame_ = 0;
    unsigned frameRate_ = 0;  // 0 for the design's
    int soughtInFrame = -1;
    bool playing = false;
    bool passBegins = false;
    bool unsynced = false;
    bool onceOnly = false;
    bool wrapJustSet = false;
    Color ownTint;

    std::vector<PartPose> blendFrom;
    float blendLength = 0;
    float blendLeft = 0;

    /// The design that `current` and the rest belong to.
    Asset<PuppetDesign> loaded;
    std::vector<Asset<Sprite>> sprites;
    std::vector<Ref<PuppetPart>> partNodes;

    // The picture, worked out when it is asked for.
    mutable bool stale = true;
    mutable bool arrangedFlipped = false;
    mutable std::vector<PartPose> poses;
    mutable std::vector<PlacedPart> placed;
};

}  // namespace Platform

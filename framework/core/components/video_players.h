#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"

namespace Platform {
class SoundEmitter;
struct VideoClip;
class VideoPlayer;
}  // namespace Platform

namespace Tarnwick::Utils {

/// What the two full-screen players share: music while the video runs, and a scene that is revealed at its end.
class FullscreenVideo : public Component {
public:
    static void Describe(Type<FullscreenVideo>& type);

    /// The node's own unless set.
    Ref<VideoPlayer> videoPlayer;
    Ref<SoundEmitter> music;
    /// Activated when the video has ended.
    std::vector<Ref<Node>> ObjectsInTheScene;
    /// Active behind the video.
    Ref<Node> blackScreen;

protected:
    void OnCreate() override;

    void CoverScreen();
    virtual void OnVideoEnded();

private:
    void OnVideoStarted();
};

/// Plays one video as the scene opens, and holds it in memory only meanwhile.
class AddressableVideoPlayer : public FullscreenVideo {
public:
    static void Describe(Type<AddressableVideoPlayer>& type);

    std::string videoClipRef;

    void PlayFullscreen();
    void PlayVideo() { Start(Play()); }

protected:
    void OnFirstFrame() override { PlayFullscreen(); }

private:
    Routine Play();
};

/// Plays one of several videos through the camera on its node, which it switches off at the end.
class VideoPlayerController : public FullscreenVideo {
public:
    static void Describe(Type<VideoPlayerController>& type);

    std::vector<Asset<VideoClip>> clips;
    /// The current clip.
    int i = 0;
    bool isFullscreen = false;
    Ref<Camera> cam;

    void PlayFullscreen();
    /// After the last comes the first.
    void PlayNext();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { PlayFullscreen(); }
    void OnVideoEnded() override;
};

}  // namespace Tarnwick::Utils

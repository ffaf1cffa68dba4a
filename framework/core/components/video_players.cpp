/*
 * Plays full-screen videos with optional music and a black screen, then reveals the scene. The
 * base class listens to the player's start and end events, and the derived classes only choose the
 * clip: one loads it by name and drops it afterwards, the other steps through a list. Both cover
 * the screen before they start the player.
 */
#include "framework/core/components/video_players.h"

#include "platform/audio/sound_emitter.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/video/video_player.h"

namespace Tarnwick::Utils {

PLATFORM_TYPE(FullscreenVideo, Component);
PLATFORM_TYPE(AddressableVideoPlayer, FullscreenVideo);
PLATFORM_TYPE(VideoPlayerController, FullscreenVideo);

void FullscreenVideo::Describe(Type<FullscreenVideo>& type) {
    type.Field("videoPlayer", &FullscreenVideo::videoPlayer)
        .Field("music", &FullscreenVideo::music)
        .Field("ObjectsInTheScene", &FullscreenVideo::ObjectsInTheScene)
        .Field("blackScreen", &FullscreenVideo::blackScreen);
}

void FullscreenVideo::OnCreate() {
    if (!videoPlayer) videoPlayer = node().Get<VideoPlayer>();
    // The player must be known by this point, so the fallback to the node's own comes first.
    videoPlayer->onStarted.Add(this, &FullscreenVideo::OnVideoStarted);
    videoPlayer->onEnded.Add(this, &FullscreenVideo::OnVideoEnded);
    if (blackScreen) blackScreen->SetActive(false);
}

void FullscreenVideo::CoverScreen() {
    if (blackScreen) blackScreen->SetActive(true);
    videoPlayer->target = VideoTarget::CameraNearPlane;
}

void FullscreenVideo::OnVideoStarted() {
    if (music) music->Play();
}

void FullscreenVideo::OnVideoEnded() {
    videoPlayer->Stop();
    if (music) music->Stop();
    for (const auto& revealed : ObjectsInTheScene) revealed->SetActive(true);
    if (blackScreen) blackScreen->SetActive(false);
}

void AddressableVideoPlayer::Describe(Type<AddressableVideoPlayer>& type) {
    type.Field("videoClipRef", &AddressableVideoPlayer::videoClipRef)
        .Operation("PlayFullscreen", &AddressableVideoPlayer::PlayFullscreen)
        .Operation("PlayVideo", &AddressableVideoPlayer::PlayVideo);
}

void AddressableVideoPlayer::PlayFullscreen() {
    CoverScreen();
    PlayVideo();
}

Routine AddressableVideoPlayer::Play() {
    try {
        videoPlayer->clip = LoadAsset<VideoClip>(videoClipRef);
    } catch (const std::exception& error) {
        Log::Error("The video {} cannot be loaded: {}", videoClipRef, error.what());
        // No video will end after a failed load, so the end handler is called by hand; otherwise
        // the black screen would stay up and the scene hidden.
        OnVideoEnded();
        co_return;
    }
    videoPlayer->Play();
    co_await While([this] { return videoPlayer->isPlaying(); });
    // The player's reference goes first, so that it no longer keeps the clip in use when unused
    // assets are released.
    videoPlayer->clip = nullptr;
    Assets::ReleaseUnused();
}

void VideoPlayerController::Describe(Type<VideoPlayerController>& type) {
    type.Field("clips", &VideoPlayerController::clips)
        .Field("i", &VideoPlayerController::i)
        .Field("isFullscreen", &VideoPlayerController::isFullscreen)
        .Operation("PlayFullscreen", &VideoPlayerController::PlayFullscreen)
        .Operation("PlayNext", &VideoPlayerController::PlayNext);
}

void VideoPlayerController::OnCreate() {
    FullscreenVideo::OnCreate();
    cam = node().Get<Camera>();
}

void VideoPlayerController::PlayFullscreen() {
    // An index outside the list, or an empty list, throws here before anything on screen has
    // changed.
    videoPlayer->clip = clips.at(i);
    // The end of the previous video switched this node off, so it has to be active again before
    // the player starts.
    cam->node().SetActive(true);
    CoverScreen();
    videoPlayer->Play();
}

void VideoPlayerController::PlayNext() {
    // With three clips, 0 goes to 1, 1 to 2, and 2 back to 0.
    i = i + 1 < std::ssize(clips) ? i + 1 : 0;
    PlayFullscreen();
}

// The base subscribed its own virtual handler, so the end event arrives here as well.
void VideoPlayerController::OnVideoEnded() {
    FullscreenVideo::OnVideoEnded();
    cam->node().SetActive(false);
}

}  // namespace Tarnwick::Utils

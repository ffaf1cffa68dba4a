/*
 * Steps a clip along game time and draws its current picture on the node or across a camera's
 * view. Play copies the chosen clip into `playing`, which the other methods test to learn whether
 * anything runs. The late-frame step advances the clock, and Draw makes the decoder on demand and
 * asks it for the picture at that time. Stop clears clip, decoder and clock together, so that no
 * run inherits a part of the one before.
 */
#include "platform/video/video_player.h"

#include <limits>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/scene/type.h"
#include "platform/time/time.h"
#include "platform/video/video_decoder.h"

namespace Platform {

PLATFORM_TYPE(VideoPlayer, Renderer);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip)
        .ShortForm("clip")
        .Field("target", &VideoPlayer::target)
        .Field("camera", &VideoPlayer::camera)
        .Field("onStarted", &VideoPlayer::onStarted)
        .Field("onEnded", &VideoPlayer::onEnded)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    // The decoder only goes forwards, so a replay has to drop it and begin with a new one.
    Stop();
    playing = clip;
    if (target == VideoTarget::CameraNearPlane) sortingLayer = std::numeric_limits<int>::max();
}

void VideoPlayer::Stop() {
    playing = nullptr;
    decoder = nullptr;
    started = false;
    time_ = 0;
}

bool VideoPlayer::IsSeenBy(const Camera& viewer) const {
    if (!playing) return false;
    if (target == VideoTarget::Node) return Renderer::IsSeenBy(viewer);
    const Camera* chosen = camera ? camera.get() : node().Get<Camera>();
    return &viewer == (chosen ? chosen : Camera::main());
}

void VideoPlayer::Draw(DrawList& list) {
    if (!decoder) decoder = std::make_unique<VideoDecoder>(playing);
    const Texture& picture = decoder->PictureAt(time_);
    if (target == VideoTarget::Node) {
        list.AddQuad(&picture, node().localToWorld(), localRect(), DrawList::kWholeTexture, color);
        return;
    }

    // The whole picture, between black bars where the screen has another shape.
    const Mat4 front = list.camera().frontOfView();
    const Vec2 view(list.camera().aspect(), 1);
    const Vec2 shape = localRect().size();
    // The smaller ratio fits the whole picture: 1920 by 1080 in a view of aspect 4:3 gives
    // min(1.333 / 1920, 1 / 1080), so 1.333 by 0.75, with bars above and below.
    const Vec2 fitted = shape * std::min(view.x / shape.x, view.y / shape.y);
    list.AddQuad(nullptr, front, Rect::FromCenter({}, view), DrawList::kWholeTexture, kBlack.WithAlpha(color.a));
    list.AddQuad(&picture, front, Rect::FromCenter({}, fitted), DrawList::kWholeTexture, color);
}

Rect VideoPlayer::localRect() const {
    return playing ? Rect::FromCenter({}, Vec2(playing->width, playing->height)) : Rect();
}

void VideoPlayer::OnLateFrame() {
    if (!playing) return;
    // The first frame only raises the event and leaves the clock at zero, so the first picture is
    // not skipped by that frame's delta.
    if (!std::exchange(started, true)) {
        onStarted();
        return;
    }
    time_ += Time::delta();
    if (time_ >= playing->duration()) {
        // Stopping comes first, so that a handler which calls Play starts a run that is not
        // cleared again here.
        Stop();
        onEnded();
    }
}

void VideoPlayer::OnDisable() {
    Renderer::OnDisable();
    Stop();
}

}  // namespace Platform

#pragma once

#include <memory>

#include "platform/render/renderer.h"
#include "platform/video/video_clip.h"

namespace Platform {

class Camera;
class VideoDecoder;

/// Where a video shows: on its node, at a unit to a pixel, or over all else in its camera's view.
PLATFORM_ENUM(VideoTarget, Node, CameraNearPlane);

/// Plays a video clip on game time. It shows nothing unless it is playing.
class VideoPlayer : public Renderer {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    Asset<VideoClip> clip;
    VideoTarget target = VideoTarget::Node;
    /// For `CameraNearPlane`. Unset: the camera on this node, else the main camera.
    Ref<Camera> camera;

    /// In the first frame of playing.
    Event<> onStarted;
    /// After the last picture; playing has stopped by then.
    Event<> onEnded;

    /// From the beginning. Without a clip it does nothing.
    void Play();
    /// Raises no event.
    void Stop();
    bool isPlaying() const { return playing != nullptr; }
    /// Seconds played.
    double time() const { return time_; }

    bool IsSeenBy(const Camera& viewer) const override;
    void Draw(DrawList& list) override;

protected:
    Rect localRect() const override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Asset<VideoClip> playing;
    /// Made when the first picture is drawn, so a run that draws nothing decodes nothing.
    std::unique_ptr<VideoDecoder> decoder;
    bool started = false;
    double time_ = 0;
};

}  // namespace Platform

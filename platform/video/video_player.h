#pragma once

#include <memory>

#include "platform/render/renderer.h"
#include "platform/video/video_clip.h"

namespace Platform {

class Camera;
class Texture;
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
    /// After the last picture; playing has stopped by then. A clip that cannot be read is logged and ends too.
    Event<> onEnded;

    /// From the beginning. Without a clip it does nothing.
    void Play();
    /// Raises no event.
    void Stop();
    bool isPlaying() const { return playing; }
    /// Seconds played.
    double time() const { return time_; }

    bool IsSeenBy(const Camera& viewer) const override;
    void Draw(DrawList& list) override;

protected:
    Rect localRect() const override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// False at the end of the clip.
    bool CatchUp();

    std::unique_ptr<VideoDecoder> decoder;
    std::unique_ptr<Texture> picture;
    int pictureFrame = -1;
    int orderOnNode = 0;
    bool playing = false;
    double time_ = 0;
};

}  // namespace Platform

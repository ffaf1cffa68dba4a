#pragma once

#include <vector>

#include "platform/cameras/virtual_camera.h"

namespace Platform {

/// A blend of the virtual cameras on its node's children. Only the ratios of the weights matter; with none
/// it is a plain virtual camera.
class MixingCamera : public VirtualCamera {
public:
    static constexpr float kLeastWeight = 0.0001f;

    static void Describe(Type<MixingCamera>& type);

    /// In the children's order; a child past the end has none.
    std::vector<float> weights{1};

    /// Inactive ones included.
    std::vector<VirtualCamera*> childCameras() const;
    virtual float GetWeight(int index) const;
    virtual void SetWeight(int index, float weight);
    /// Gives this child all the weight.
    void CutTo(const VirtualCamera* camera);

    /// Whether the camera is a child that shows in the blend.
    bool IsLiveChild(const VirtualCamera* camera) const;
    /// The heaviest child of the last update.
    VirtualCamera* liveChild() const { return liveChild_; }

    void OnTargetWarped(const Node& target, Vec3 delta) override;
    void OnTakeOver(const VirtualCamera* previous) override;

protected:
    void Frame(CameraState& state, float seconds) override;
    /// The children that take part: the first so many.
    virtual std::vector<VirtualCamera*> mixedCameras() const;

private:
    Ref<VirtualCamera> liveChild_;
};

}  // namespace Platform

#pragma once

#include "framework/core/prelude.h"
#include "platform/cameras/mixing_camera.h"

namespace Cambrel {

/// A mixing camera of up to eight children, which all start with the same weight. It reports a wrong index or child.
class CambrelMixingCameraVesk : public Platform::MixingCamera {
public:
    static constexpr int MaxCameras = 8;

    static void Describe(Platform::Type<CambrelMixingCameraVesk>& type);

    float m_Weight0 = 0.5f;
    float m_Weight1 = 0.5f;
    float m_Weight2 = 0.5f;
    float m_Weight3 = 0.5f;
    float m_Weight4 = 0.5f;
    float m_Weight5 = 0.5f;
    float m_Weight6 = 0.5f;
    float m_Weight7 = 0.5f;

    float GetWeight(int index) const override;
    void SetWeight(int index, float weight) override;
    float GetWeight(const VirtualCamera* camera) const;
    void SetWeight(const VirtualCamera* camera, float weight);

protected:
    void OnLoaded() override;
    std::vector<VirtualCamera*> mixedCameras() const override;

private:
    std::optional<int> IndexOf(const VirtualCamera* camera) const;
};

}  // namespace Cambrel

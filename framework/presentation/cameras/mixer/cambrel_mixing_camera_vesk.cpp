/*
 * Stores the weights of a mixing camera in eight separate fields and makes them reachable by index
 * or by child camera. Access by camera first looks up the child's position among the mixed
 * children, and that position is the index of its weight. Reordering the children therefore gives
 * them other weights. A wrong index or child is logged, reads as 0 and writes nothing.
 */
#include "framework/presentation/cameras/mixer/cambrel_mixing_camera_vesk.h"

#include <array>

#include "platform/scene/type.h"

namespace Cambrel {

using namespace Platform;

PLATFORM_TYPE(CambrelMixingCameraVesk, MixingCamera);

namespace {

using Mixer = CambrelMixingCameraVesk;

// The position in this table is the weight's index. `kNames` in `Describe` must keep the same
// order, or a field would be registered under another one's name.
constexpr std::array kWeights{&Mixer::m_Weight0, &Mixer::m_Weight1, &Mixer::m_Weight2, &Mixer::m_Weight3,
                              &Mixer::m_Weight4, &Mixer::m_Weight5, &Mixer::m_Weight6, &Mixer::m_Weight7};

bool CheckIndex(int index) {
    if (index >= 0 && index < Mixer::MaxCameras) return true;
    Log::Error("CambrelMixingCamera: Invalid index: {}", index);
    return false;
}

}  // namespace

void CambrelMixingCameraVesk::Describe(Type<CambrelMixingCameraVesk>& type) {
    constexpr std::array kNames{"m_Weight0", "m_Weight1", "m_Weight2", "m_Weight3",
                                "m_Weight4", "m_Weight5", "m_Weight6", "m_Weight7"};
    for (std::size_t i = 0; i < kWeights.size(); ++i) type.Field(kNames[i], kWeights[i]);
}

void CambrelMixingCameraVesk::OnLoaded() {
    // Negative loaded weights become 0. This runs on loading only; `SetWeight` stores its value as
    // given.
    for (auto weight : kWeights) this->*weight = std::max(0.0f, this->*weight);
}

std::vector<VirtualCamera*> CambrelMixingCameraVesk::mixedCameras() const {
    auto cameras = childCameras();
    // With ten children the last two are left out, so an index from `IndexOf` has a weight field.
    if (std::ssize(cameras) > MaxCameras) cameras.resize(MaxCameras);
    return cameras;
}

float CambrelMixingCameraVesk::GetWeight(int index) const {
    return CheckIndex(index) ? this->*kWeights[index] : 0;
}

void CambrelMixingCameraVesk::SetWeight(int index, float weight) {
    if (CheckIndex(index)) this->*kWeights[index] = weight;
}

float CambrelMixingCameraVesk::GetWeight(const VirtualCamera* camera) const {
    const auto index = IndexOf(camera);
    return index ? GetWeight(*index) : 0;
}

void CambrelMixingCameraVesk::SetWeight(const VirtualCamera* camera, float weight) {
    if (const auto index = IndexOf(camera)) SetWeight(*index, weight);
}

std::optional<int> CambrelMixingCameraVesk::IndexOf(const VirtualCamera* camera) const {
    const auto cameras = mixedCameras();
    const auto found = std::ranges::find(cameras, camera);
    if (found != cameras.end()) return static_cast<int>(found - cameras.begin());
    // A child beyond the eighth ends up here too, as does null.
    Log::Error("CambrelMixingCamera: Invalid child: {}", camera ? camera->name() : "(null)");
    return std::nullopt;
}

}  // namespace Cambrel

/*
 * Applies the player's stored choice to the post camera's layer and volume. UpdatePostProcessing
 * is the centre: creation, the first frame, a changed setting and the end of a pause all run it.
 * It first fills in missing references, then sets the layer, the profile and the volume.
 */
#include "framework/presentation/effects/post_process_man.h"

#include "framework/core/settings/level_settings.h"
#include "framework/presentation/cameras/aspect/camera_fixers.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Tarnwick::PostProcessing {
namespace {

constexpr std::string_view kSettingKey = "UsePP";

}  // namespace

PLATFORM_TYPE(PostProcessMan, Component);

void PostProcessMan::Describe(Type<PostProcessMan>& type) {
    type.Field("aaMode", &PostProcessMan::aaMode)
        .Field("postCamera", &PostProcessMan::postCamera)
        .Field("volume", &PostProcessMan::volume)
        .Field("layer", &PostProcessMan::layer)
        .Field("ppGO", &PostProcessMan::ppGO)
        .Operation("SetPP", &PostProcessMan::SetPP)
        .Operation("PausePP", &PostProcessMan::PausePP)
        .Operation("SetProfile",
                   [](PostProcessMan& man, std::string_view name) { man.SetProfile(LoadAsset<PostProfile>(name)); });
}

Asset<PostProfile> PostProcessMan::profile() {
    const Settings::LevelSettings* level = Settings::LevelSettings::instance();
    return level ? level->defaultPostProfile : nullptr;
}

void PostProcessMan::SetPP(bool value) {
    Prefs::SetInt(kSettingKey, value ? 1 : 0);
    Prefs::Flush();
    usePostProcessing = value;
    UpdatePostProcessing();
}

void PostProcessMan::PausePP(bool pause) {
    if (!pause) {
        // The pause left usePostProcessing alone, so effects that the player has switched off stay
        // off here.
        UpdatePostProcessing();
        return;
    }
    if (volume) volume->setEnabled(false);
    if (layer) layer->setEnabled(false);
}

void PostProcessMan::SetProfile(Asset<PostProfile> newProfile) {
    // A profile set here lasts until UpdatePostProcessing next assigns the level's own, for
    // example when a pause ends.
    if (volume) volume->profile = std::move(newProfile);
}

void PostProcessMan::UpdatePostProcessing() {
    GetPostCamera();
    if (!postCamera || !layer) return;
    layer->antialiasing = aaMode;
    layer->fastMode = true;
    layer->setEnabled(usePostProcessing);
    SetProfile(profile());
    if (volume) volume->setEnabled(usePostProcessing);
}

void PostProcessMan::GetPostCamera() {
    if (!ppGO) ppGO = Scenes::FindNode("PostCamera");
    if (!ppGO) return;
    if (!layer) layer = ppGO->Get<PostLayer>();
    if (!volume) volume = ppGO->Get<PostVolume>();
    // What was found is kept, so repeated calls are cheap. A camera that is already set also skips
    // the letterbox step below, which runs just when the camera is first taken from the node.
    if (postCamera) return;

    postCamera = ppGO->Get<Camera>();
    if (auto* boxer = ppGO->Get<Utils::LetterBoxer>(); boxer && postCamera) {
        boxer->DestroyNow();
        postCamera->viewport = {0, 0, 1, 1};
    }
}

void PostProcessMan::OnCreate() {
    // With nothing stored yet, the default of 1 means on.
    usePostProcessing = Prefs::GetInt(kSettingKey, 1) == 1;
    UpdatePostProcessing();
}

void PostProcessMan::OnFirstFrame() {
    // A second pass picks up a post camera or level settings that were not there at creation.
    UpdatePostProcessing();
}

}  // namespace Tarnwick::PostProcessing

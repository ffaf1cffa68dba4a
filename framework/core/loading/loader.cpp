/*
 * Draws the loading cover and fades it in and out through one material value. Show and Hide both
 * end in StartFade, which stops whatever routine is running and starts a new fade. A finished show
 * starts the dots and a finished hide deactivates the node, after which the caller's callback
 * runs.
 */
#include "framework/core/loading/loader.h"

#include <algorithm>
#include <array>

#include "framework/core/singleton.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"
#include "platform/ui/label.h"

namespace Tarnwick::Loader {
namespace {

constexpr float kCameraDepth = 200;
constexpr float kDotSeconds = 0.3f;
constexpr std::array kDots{". . .", ".", ". ."};

}  // namespace

PLATFORM_TYPE(Loader, Component);

void LoadingEntry::Describe(Type<LoadingEntry>& type) {
    type.Field("fromLevel", &LoadingEntry::fromLevel)
        .Field("toLevel", &LoadingEntry::toLevel)
        .Field("texture", &LoadingEntry::texture);
}

void Loader::Describe(Type<Loader>& type) {
    type.Field("loadingRend", &Loader::loadingRend)
        .Field("duration", &Loader::duration)
        .Field("text", &Loader::text)
        .Field("loadingSettings", &Loader::loadingSettings)
        .Field("defaultLoadingTexture", &Loader::defaultLoadingTexture)
        .Field("cam", &Loader::cam)
        .Field("startShowing", &Loader::startShowing);
}

Loader* Loader::S() {
    return Utils::Registered<Loader>::instance;
}

Material& Loader::material() const {
    return loadingRend->material;
}

void Loader::OnCreate() {
    // A second loader removes its whole node and returns before it touches its picture, text or
    // camera.
    if (!Utils::Registered<Loader>::Claim(this)) {
        node().Destroy();
        return;
    }
    SetPicture(defaultLoadingTexture);
    text->text.clear();
    cam->depth = kCameraDepth;
    if (startShowing) Start(Dots());
}

const std::string& Loader::GetTexture(Level fromLevel, Level toLevel) const {
    const auto entry = std::ranges::find_if(loadingSettings, [=](const LoadingEntry& candidate) {
        // An entry without a fromLevel takes the current one and so matches any origin. The first
        // match wins, so an entry for a particular origin has to stand before the general one for
        // the same target.
        return candidate.toLevel == toLevel && candidate.fromLevel.value_or(fromLevel) == fromLevel;
    });
    return entry == loadingSettings.end() ? defaultLoadingTexture : entry->texture;
}

void Loader::SetPicture(const std::string& sprite) {
    material().texture = LoadAsset<Sprite>(Sprite::Exists(sprite) ? sprite : defaultLoadingTexture);
}

void Loader::Show(Level fromLevel, Level toLevel, std::function<void()> onShow) {
    SetPicture(GetTexture(fromLevel, toLevel));
    Show(std::move(onShow));
}

void Loader::Show(std::function<void()> onShow) {
    // Routines do not run on an inactive node, and the last hide left it inactive.
    node().SetActive(true);
    StartFade(std::move(onShow), false);
}

void Loader::Hide(std::function<void()> onHidden) {
    if (node().activeInHierarchy()) StartFade(std::move(onHidden), true);
}

// A fade that is cut off here never reaches its end, so its callback is not called.
void Loader::StartFade(std::function<void()> onDone, bool hide) {
    // Ends the dots, and any fade that is still running: a lifting cover would take this fade with it.
    StopAllRoutines();
    text->text.clear();
    text->node().SetActive(false);
    Start(Fade(std::move(onDone), hide));
}

Routine Loader::Fade(std::function<void()> onDone, bool hide) {
    const double start = Time::now();
    animating = true;
    while (Time::now() - start < duration) {
        const auto fraction = static_cast<float>((Time::now() - start) / duration);
        // With a duration of 1 s, after 0.25 s a hide has the value 0.25 and a show 0.75.
        material().SetFloat(VALUE, hide ? fraction : 1 - fraction);
        isOpen = true;
        co_await NextFrame();
    }

    animating = false;
    if (hide) {
        node().SetActive(false);
    } else {
        // The loop may stop short of the end, for instance at 0.02, so full cover is set exactly.
        material().SetFloat(VALUE, 0);
        Start(Dots());
    }
    if (onDone) onDone();
    isOpen = false;
}

// Has no end of its own; the next StartFade stops it.
Routine Loader::Dots() {
    text->node().SetActive(true);
    for (std::size_t step = 0;; ++step) {
        text->text = kDots[step % kDots.size()];
        co_await Seconds(kDotSeconds);
    }
}

}  // namespace Tarnwick::Loader

/*
 * Animates the circuit box, its outgoing cables and the picture behind a slot. The box runs
 * timeline markers from coroutines and holds the part's interacting flag until each movement has
 * had its time. The cables and the slot picture instead compare or blend towards the part's state
 * each frame.
 */
#include "game/minigames/assembly/robot/renderers/circuit_renderers.h"

#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/assembly/robot/optional_scenery.h"
#include "game/minigames/assembly/robot/parts/circuit_box.h"
#include "game/minigames/assembly/robot/parts/tool.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Renderers {
namespace {

constexpr float kPauseAfterClosing = 0.5f;  // seconds
constexpr float kFadeRate = 5;

}  // namespace

PLATFORM_TYPE(CircuitBoxRenderer, IkeaPartRenderer);
PLATFORM_TYPE(OutWiresRenderer, IkeaPartRenderer);
PLATFORM_TYPE(PlacementRenderer, IkeaPartRenderer);

void CircuitBoxRenderer::Describe(Type<CircuitBoxRenderer>& type) {
    type.Field("timelineController", &CircuitBoxRenderer::timelineController)
        .Field("openBoxAudio", &CircuitBoxRenderer::openBoxAudio)
        .Field("closeBoxAudioWithCurrent", &CircuitBoxRenderer::closeBoxAudioWithCurrent)
        .Field("closeBoxAudioNoCurrent", &CircuitBoxRenderer::closeBoxAudioNoCurrent)
        .Field("circuitAudioCurrent", &CircuitBoxRenderer::circuitAudioCurrent);
}

Parts::CircuitBox& CircuitBoxRenderer::box() const {
    return part<Parts::CircuitBox>();
}

// A change that arrives during a movement, or while the box is open, must not replace the running
// marker with the closed picture.
void CircuitBoxRenderer::OnChange() {
    if (!box().interacting && !box().isOpen()) RestClosed();
}

// A null part counts like the screwdriver and toggles the box; any other part is ignored.
void CircuitBoxRenderer::OnInteraction(IkeaPart* other) {
    if (!other || Parts::IsScrewdriver(other)) Start(box().isOpen() ? Close() : Open());
}

void CircuitBoxRenderer::RestClosed() {
    timelineController->Run(box().hasPower() ? "box_light_idle" : "box");
}

Routine CircuitBoxRenderer::Open() {
    PlayIfSet(openBoxAudio);
    box().interacting = true;
    co_await NextFrame();  // the controls first have to see the box as it was
    co_await RunMarker("box_open");
    box().interacting = false;
}

// Power is read when the sound is chosen and again after the lid has shut, so the light follows
// the state at that later moment. The flag is released last, once the resting marker has been run.
Routine CircuitBoxRenderer::Close() {
    PlayIfSet(box().hasPower() ? closeBoxAudioWithCurrent : closeBoxAudioNoCurrent);
    box().interacting = true;
    co_await NextFrame();
    co_await RunMarker("box_close", kPauseAfterClosing);
    if (box().hasPower()) {
        PlayIfSet(circuitAudioCurrent);
        co_await RunMarker("box_light");
    }
    RestClosed();
    box().interacting = false;
}

Routine CircuitBoxRenderer::RunMarker(std::string marker, float pause) {
    timelineController->Run(marker);
    co_await NextFrame();  // by now the timeline has chosen the clip's sequence
    co_await Seconds(clipRef->clipDuration() + pause);
}

void OutWiresRenderer::Describe(Type<OutWiresRenderer>& type) {
    type.Field("powerOnAudio", &OutWiresRenderer::powerOnAudio)
        .Field("powerOffAudio", &OutWiresRenderer::powerOffAudio);
}

// isOn starts false, so a box that has power in the first frame sets "wire_on" without a sound,
// and one without power leaves the clip as it is. Later changes are heard.
void OutWiresRenderer::OnFrame() {
    if (const bool power = part<Parts::CircuitBox>().hasPower(); power != isOn) {
        isOn = power;
        clipRef->SetSequence(power ? "wire_on" : "wire_off", true, Tarnwick::ClipRefs::WrapMode::Loop);
        if (init) PlayIfSet(power ? powerOnAudio : powerOffAudio);
    }
    init = true;
}

void PlacementRenderer::Describe(Type<PlacementRenderer>& type) {
    type.Field("connectedGO", &PlacementRenderer::connectedGO)
        .Field("emptyGO", &PlacementRenderer::emptyGO)
        .Field("connectedBG", &PlacementRenderer::connectedBG)
        .Field("connectedAlpha", &PlacementRenderer::connectedAlpha);
}

// Starting fully clear lets a slot that is already filled fade in too.
void PlacementRenderer::OnFirstFrame() {
    if (connectedBG) connectedBG->color = kWhite.WithAlpha(0);
}

void PlacementRenderer::OnFrame() {
    if (!connectedBG) return;
    const Color goal = kWhite.WithAlpha(ikeaPart->currentItem() ? connectedAlpha : 0);
    // Each frame covers a share of the distance left, so the fade slows towards its goal. With a
    // delta of 0.02 the share is 0.1: alpha goes from 0 to 0.06, then to 0.114 on the way to 0.6.
    connectedBG->color = Lerp(connectedBG->color, goal, Time::delta() * kFadeRate);
}

}  // namespace Vesk::MiniGames::Ikea::Renderers

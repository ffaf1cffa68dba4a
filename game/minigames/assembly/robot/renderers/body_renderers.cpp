/*
 * Draws the body, neck and head, and plays their attach and detach sounds. A shadow request passes
 * from head to neck to body, and the body then picks one picture by looking at which parts hang
 * below it. Neck and head remember whether they were joined, so that the next drag knows whether
 * to play the detach sound.
 */
#include "game/minigames/assembly/robot/renderers/body_renderers.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/assembly/robot/optional_scenery.h"
#include "game/minigames/assembly/robot/parts/body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Ikea::Renderers {

using Parts::Neck;
using Tarnwick::ClipRefs::WrapMode;

PLATFORM_TYPE(BodyRenderer, IkeaPartRenderer);
PLATFORM_TYPE(NeckRenderer, IkeaPartRenderer);
PLATFORM_TYPE(HeadRenderer, IkeaPartRenderer);

void BodyRenderer::Describe(Type<BodyRenderer>& type) {
    type.Field("allShadow", &BodyRenderer::allShadow)
        .Field("withNeckShadow", &BodyRenderer::withNeckShadow)
        .Field("head", &BodyRenderer::head)
        .Field("neck", &BodyRenderer::neck);
}

// Clearing all three first leaves no older shadow behind when the robot grows or shrinks. The head
// is tested before the neck, so the full shadow wins whenever the head hangs below the body. With
// only the neck there it is withNeckShadow, and with neither it is the body's own.
void BodyRenderer::ShowShadow() {
    HideShadow();
    if (head->InParentHierarchy(ikeaPart)) {
        ShowIfSet(allShadow, true);
    } else {
        ShowIfSet(neck->InParentHierarchy(ikeaPart) ? withNeckShadow : shadowGO, true);
    }
}

void BodyRenderer::HideShadow() {
    for (Node* shadow : {allShadow, withNeckShadow, shadowGO}) ShowIfSet(shadow, false);
}

void NeckRenderer::Describe(Type<NeckRenderer>& type) {
    type.Field("spriteRenderer", &NeckRenderer::spriteRenderer)
        .Field("bodyRenderer", &NeckRenderer::bodyRenderer)
        .Field("toTableAudio", &NeckRenderer::toTableAudio)
        .Field("attachAudio", &NeckRenderer::attachAudio)
        .Field("detachAudio", &NeckRenderer::detachAudio);
}

// The flag still holds what the last interaction found, so the detach sound is heard only when the
// neck comes from somewhere other than its home.
void NeckRenderer::OnBeginDrag(Vec3 position) {
    IkeaPartRenderer::OnBeginDrag(position);
    ShowStill(false);
    ShowPower(false);
    if (gameOn() && connectedToBody) PlayIfSet(detachAudio);
}

void NeckRenderer::OnFrame() {
    const Neck& neck = part<Neck>();
    ShowStill(neck.atHome());
    // The sequence is set only when the power differs from isOn, since setting it each frame would
    // keep asking for the loop anew. While the neck is at home isOn keeps its last value.
    if (neck.atHome() || !gameOn() || neck.hasPower() == isOn) return;
    isOn = neck.hasPower();
    ShowPower(isOn);
}

void NeckRenderer::ShowStill(bool still) {
    if (spriteRenderer) spriteRenderer->setEnabled(still);
    // The hidden state should equal `still`, so Hide and Show are called only when the two differ,
    // although OnFrame comes here each frame.
    if (still != clipRef->isHidden()) still ? clipRef->Hide() : clipRef->Show();
}

void NeckRenderer::ShowPower(bool power) {
    clipRef->SetSequence(power ? "neck_idle2" : "neck_idle1", true, power ? WrapMode::Loop : WrapMode::Once);
}

void NeckRenderer::OnInteraction(IkeaPart*) {
    connectedToBody = !part<Neck>().atHome();
    PlayIfSet(connectedToBody ? attachAudio : toTableAudio);
}

// Away from home the neck's own shadow goes out and the body's shadow has to cover it.
void NeckRenderer::ShowShadow() {
    ShowIfSet(shadowGO, part<Neck>().atHome());
    if (bodyRenderer) bodyRenderer->ShowShadow();
}

void HeadRenderer::Describe(Type<HeadRenderer>& type) {
    type.Field("idleOnFloor", &HeadRenderer::idleOnFloor)
        .Field("idleNormal", &HeadRenderer::idleNormal)
        .Field("win", &HeadRenderer::win)
        .Field("putOnFloorAudio", &HeadRenderer::putOnFloorAudio)
        .Field("attachAudio", &HeadRenderer::attachAudio)
        .Field("detachAudio", &HeadRenderer::detachAudio)
        .Field("neckRenderer", &HeadRenderer::neckRenderer);
}

// The floor means that the head's parent is a PartHome. Anything else, even no such parent at all,
// counts as connected in OnChange.
bool HeadRenderer::onFloor() const {
    return ikeaPart->parentAs<Parts::PartHome>() != nullptr;
}

void HeadRenderer::OnBeginDrag(Vec3 position) {
    IkeaPartRenderer::OnBeginDrag(position);
    if (!gameOn()) return;
    if (connectedToBody) PlayIfSet(detachAudio);
    clipRef->SetSequence(idleNormal);
}

void HeadRenderer::OnEndDrag(Controls::IDragSlot* slot) {
    IkeaPartRenderer::OnEndDrag(slot);
    OnChange();
}

// The base class also calls this on enabling, and the gameOn() test keeps that call silent while
// the game is not running. The flag is stored for the next OnBeginDrag. Power outranks place: a
// powered head loops `win`, and only without power does the floor decide between the two idles.
void HeadRenderer::OnChange() {
    if (!gameOn()) return;
    connectedToBody = !onFloor();
    PlayIfSet(connectedToBody ? attachAudio : putOnFloorAudio);
    if (part<Parts::Head>().hasPower()) {
        clipRef->SetSequence(win, true, WrapMode::Loop);
    } else {
        clipRef->SetSequence(connectedToBody ? idleNormal : idleOnFloor);
    }
}

void HeadRenderer::ShowShadow() {
    ShowIfSet(shadowGO, onFloor());
    if (neckRenderer) neckRenderer->ShowShadow();
}

}  // namespace Vesk::MiniGames::Ikea::Renderers

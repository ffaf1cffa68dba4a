/*
 * Shows, hides and places a marker, with a clip for coming in, one for idling and one for going
 * out. showing changes at once while the clips still run, and serial lets a clip that ends late
 * see that a newer change has overtaken it.
 */
#include "game/boardgame/maze/go_red_mark.h"

#include <utility>

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(GORedMark, Component);

void GORedMark::Describe(Type<GORedMark>& type) {
    type.Field("markerClip", &GORedMark::markerClip)
        .Field("inClip", &GORedMark::inClip)
        .Field("outClip", &GORedMark::outClip)
        .Field("idleClip", &GORedMark::idleClip)
        .Operation("Show", &GORedMark::Show)
        .Operation("Hide", &GORedMark::Hide)
        .Operation("SetLocalPosition",
                   [](GORedMark& mark, Node& place) { mark.SetLocalPosition(place.localPosition()); });
}

std::vector<std::string> GORedMark::clipNames() const {
    return markerClip->SequenceNames();
}

void GORedMark::Show() {
    if (!std::exchange(showing, true)) Start(DoShow());
}

void GORedMark::Hide() {
    // A placement still waiting for its frame would end in Show and bring the mark back after it
    // was hidden.
    placing.Stop();
    if (std::exchange(showing, false)) Start(DoHide());
}

void GORedMark::SetLocalPosition(Vec3 position) {
    placing.Stop();
    placing = Start(SetLocalPositionDo(position));
}

Routine GORedMark::DoShow() {
    const int change = ++serial;
    markerClip->Show();
    co_await markerClip->PlaySeqDo(inClip);
    if (change == serial) markerClip->SetSequence(idleClip, true, Tarnwick::ClipRefs::WrapMode::Loop);
}

Routine GORedMark::DoHide() {
    const int change = ++serial;
    co_await markerClip->PlaySeqDo(outClip);
    // If Show was called while the out clip played, serial has moved on and the marker must stay
    // visible.
    if (change == serial) markerClip->Hide();
}

Routine GORedMark::SetLocalPositionDo(Vec3 position) {
    co_await NextFrame();
    node().setLocalPosition(position);
    Show();
}

}  // namespace Vesk::MiniGames::GraphGame

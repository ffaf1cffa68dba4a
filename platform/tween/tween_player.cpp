#include "platform/tween/tween_player.h"

#include "platform/scene/type.h"

namespace Platform {
namespace {

constexpr float kWobbleSwings = 5;

}  // namespace

PLATFORM_TYPE(TweenPlayer, Component);

void TweenPlayer::Describe(Type<TweenPlayer>& type) {
    type.Field("property", &TweenPlayer::property)
        .Field("motion", &TweenPlayer::motion)
        .Field("value", &TweenPlayer::value)
        .Field("duration", &TweenPlayer::duration)
        .Field("ease", &TweenPlayer::ease)
        .Field("loop", &TweenPlayer::loop)
        .Field("playOnEnable", &TweenPlayer::playOnEnable)
        .Field("unscaled", &TweenPlayer::unscaled)
        .Field("onComplete", &TweenPlayer::onComplete)
        .Operation("Play", &TweenPlayer::Play)
        .Operation("Rewind", &TweenPlayer::Rewind)
        .Operation("Restart", &TweenPlayer::Restart);
}

void TweenPlayer::Play() {
    if (isPlaying()) return;
    if (!rest) rest = Pose{node().localPosition(), node().localRotation(), node().localScale()};
    Apply(Reach(0));
    tween = Tween::Run(node(), duration, [this](float time) { Apply(Reach(time)); });
    tween.With(Ease::Linear).Then([this] { Finish(); });
    if (unscaled) tween.Unscaled();
}

void TweenPlayer::Rewind() {
    tween.Stop();
    if (rest) Apply(0);
    rest.reset();
}

void TweenPlayer::Restart() {
    Rewind();
    Play();
}

void TweenPlayer::OnEnable() {
    if (playOnEnable) Restart();
}

void TweenPlayer::OnDisable() {
    if (isPlaying()) Rewind();
}

void TweenPlayer::OnDestroy() {
    tween.Stop();
}

void TweenPlayer::Finish() {
    if (motion != TweenMotion::To) rest.reset();
    if (loop) Play();
    onComplete();
}

/// How far the node is from rest (0) towards the value (1).
float TweenPlayer::Reach(float time) const {
    switch (motion) {
        case TweenMotion::To: return Eased(ease, time);
        case TweenMotion::From: return 1 - Eased(ease, time);
        case TweenMotion::Wobble: return std::sin(time * kWobbleSwings * kPi) * (1 - time);
        case TweenMotion::Pulse: return Eased(ease, PingPong(2 * time, 1));
    }
    return 0;
}

void TweenPlayer::Apply(float reach) {
    switch (property) {
        case TweenProperty::Scale: return node().setLocalScale(rest->scale * LerpUnclamped(Vec3(1), value, reach));
        case TweenProperty::Position: return node().setLocalPosition(rest->position + value * reach);
        case TweenProperty::Rotation: return node().setLocalRotation(rest->rotation * FromEuler(value * reach));
    }
}

}  // namespace Platform

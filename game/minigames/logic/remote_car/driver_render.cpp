/*
 * Shows each move on the television as a chain of clips: out of the old road, into the new one,
 * then the new scenery's loop. A win or a crash puts its own clip and loop in place of the way in.
 * The routines call onDone last, which is how the game learns that a move is over. One table ties
 * each scenery to its clip, sound and pad light, and clip names are put together from it with a
 * suffix for the steer.
 */
#include "game/minigames/logic/remote_car/driver_render.h"

#include <stdexcept>

#include "framework/core/services/stores/play_station.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DriverMap {

namespace {

constexpr double kWreckSeconds = 1;

/// How the television presents one `Environment`.
struct Scenery {
    std::string DriverRender::* clip;
    // Null for a scenery that has no sound. Otherwise it names a member, and the emitter held
    // there may still be missing.
    Ref<SoundEmitter> DriverRender::* audio;
    std::optional<Color> light;
};

const Scenery& SceneryOf(Environment environment) {
    // Indexed by the value of Environment, so the rows must keep the enum's order. A negative
    // value becomes a huge index in the cast below, so one check covers both ends.
    static const std::array<Scenery, 5> kSceneries{{
        {&DriverRender::staticNoiseClip, nullptr, std::nullopt},
        {&DriverRender::yellowClip, &DriverRender::yellowAudio, Color{1, 0.92156863f, 0.015686275f}},
        {&DriverRender::blueClip, &DriverRender::blueAudio, Color{0, 0, 1}},
        {&DriverRender::orangeClip, &DriverRender::orangeAudio, Color{1, 0.64f, 0}},
        {&DriverRender::greenClip, &DriverRender::greenAudio, Color{0, 1, 0}},
    }};
    const auto index = static_cast<std::size_t>(environment);
    if (index >= kSceneries.size()) throw std::out_of_range("environment");
    return kSceneries[index];
}

/// `way` is "_out" or "_in".
std::string Suffix(Steer steer, const std::string& way) {
    // Straight on has the same suffix out and in, and Back has none, so it names the scenery's
    // loop itself. Left gives "_out_L" on leaving and "_in_L" on arriving.
    if (steer == Steer::Forward) return "_F";
    if (steer == Steer::Back) return "";
    return way + (steer == Steer::Left ? "_L" : "_R");
}

void Play(SoundEmitter* emitter) {
    if (emitter) emitter->Play();
}
}  // namespace

PLATFORM_TYPE(DriverRender, Component);

void DriverRender::Describe(Type<DriverRender>& type) {
    type.Field("tvClip", &DriverRender::tvClip)
        .Field("startClip", &DriverRender::startClip)
        .Field("yellowClip", &DriverRender::yellowClip)
        .Field("blueClip", &DriverRender::blueClip)
        .Field("orangeClip", &DriverRender::orangeClip)
        .Field("greenClip", &DriverRender::greenClip)
        .Field("homeClip", &DriverRender::homeClip)
        .Field("homeLoopClip", &DriverRender::homeLoopClip)
        .Field("staticNoiseClip", &DriverRender::staticNoiseClip)
        .Field("deathClip", &DriverRender::deathClip)
        .Field("deathLoopClip", &DriverRender::deathLoopClip);
    type.Field("turnAudio", &DriverRender::turnAudio)
        .Field("straightAudio", &DriverRender::straightAudio)
        .Field("deathAudio", &DriverRender::deathAudio)
        .Field("music", &DriverRender::music)
        .Field("yellowAudio", &DriverRender::yellowAudio)
        .Field("orangeAudio", &DriverRender::orangeAudio)
        .Field("blueAudio", &DriverRender::blueAudio)
        .Field("greenAudio", &DriverRender::greenAudio)
        .Field("homeAudio", &DriverRender::homeAudio);
}

std::vector<std::string> DriverRender::sequenceNames() const {
    return tvClip->SequenceNames();
}

std::string DriverRender::currentSequence() const {
    return tvClip->currentSequenceName();
}

const std::string& DriverRender::GetSequence(Environment environment) const {
    return this->*SceneryOf(environment).clip;
}

void DriverRender::Loop(const std::string& sequence) {
    tvClip->SetSequence(sequence, true, Tarnwick::ClipRefs::WrapMode::Loop);
}

void DriverRender::StartClip() {
    Loop(startClip);
    // Music that is playing goes on through a restart; after a crash LoseDo has stopped it, so it
    // begins again.
    if (!music || music->isPlaying()) return;
    music->Stop();
    music->Play();
}

void DriverRender::LoopEnvironment(Environment environment) {
    const Scenery& scenery = SceneryOf(environment);
    Loop(this->*scenery.clip);
    SetPadLight(scenery.light);
    // The member pointer has to be checked before it is followed; Play then checks the emitter it
    // leads to.
    if (scenery.audio) Play(this->*scenery.audio);
}

// Steer carries its namespace here because the method of that name hides the enum inside this
// class.
Routine DriverRender::PlayOutDo(DriverMap::Steer steer, Environment fromEnvironment) {
    // Waits even when there is no clip to show, so onDone does not come in the frame that starts
    // the move, and the caller has its handle by then.
    co_await NextFrame();
    if (fromEnvironment == Environment::None) co_return;
    if (steer != DriverMap::Steer::Back) Play(steer == DriverMap::Steer::Forward ? straightAudio : turnAudio);
    const std::string sequence = GetSequence(fromEnvironment) + Suffix(steer, "_out");
    co_await tvClip->PlaySeqDo(sequence);
}

Routine DriverRender::PlayInDo(DriverMap::Steer steer, Environment toEnvironment) {
    if (toEnvironment == Environment::None) co_return;
    const std::string sequence = GetSequence(toEnvironment) + Suffix(steer, "_in");
    co_await tvClip->PlaySeqDo(sequence);
}

Routine DriverRender::DoSteer(DriverMap::Steer steer, Environment fromEnvironment, Environment toEnvironment,
                              Callback onDone) {
    co_await PlayOutDo(steer, fromEnvironment);
    co_await PlayInDo(steer, toEnvironment);
    // The loop is set before the callback, which may start the next move straight away.
    LoopEnvironment(toEnvironment);
    if (onDone) onDone();
}

// The home sound starts at once, over the clip of leaving the road. Music and pad light are left
// as they are.
Routine DriverRender::WinDo(DriverMap::Steer steer, Environment fromEnvironment, Callback onDone) {
    Play(homeAudio);
    co_await PlayOutDo(steer, fromEnvironment);
    co_await tvClip->PlaySeqDo(homeClip);
    Loop(homeLoopClip);
    if (onDone) onDone();
}

Routine DriverRender::LoseDo(DriverMap::Steer steer, Environment fromEnvironment, Callback onDone) {
    co_await PlayOutDo(steer, fromEnvironment);
    if (music) music->Stop();
    Play(deathAudio);
    co_await tvClip->PlaySeqDo(deathClip);
    Loop(deathLoopClip);
    co_await Seconds(kWreckSeconds);
    if (onDone) onDone();
}

// The routine's handle is not passed on, so onDone is what tells the caller of the end. The
// callback is moved into the coroutine's own parameter and so outlives this call.
void DriverRender::Steer(DriverMap::Steer steer, Environment fromEnvironment, Environment toEnvironment,
                         Callback onDone) {
    Start(DoSteer(steer, fromEnvironment, toEnvironment, std::move(onDone)));
}

void DriverRender::Win(DriverMap::Steer steer, Environment fromEnvironment, Callback onDone) {
    Start(WinDo(steer, fromEnvironment, std::move(onDone)));
}

void DriverRender::Lose(DriverMap::Steer steer, Environment fromEnvironment, Callback onDone) {
    Start(LoseDo(steer, fromEnvironment, std::move(onDone)));
}

void SetPadLight(std::optional<Color> color) {
    auto* pad = Tarnwick::PlayStation::PlayStationGC::S();
    // Without such a pad there is no light to set, and callers need not ask first.
    if (!pad) return;
    if (color) {
        pad->Led(*color);
    } else {
        pad->LedOff();
    }
}

}  // namespace Vesk::MiniGames::DriverMap

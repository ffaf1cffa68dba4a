#include "platform/tween/tween.h"

#include <ranges>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/time/time.h"

namespace Platform {

struct TweenState {
    Ref<Node> node;
    float duration = 0;
    std::function<void(float)> apply;
    std::function<void()> done = {};
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    float elapsed = 0;
    bool stopped = false;

    bool running() const { return !stopped && node; }

    void Step() {
        elapsed += unscaled ? Time::unscaledDelta() : Time::delta();
        stopped = elapsed >= duration;
        apply(stopped ? 1 : Eased(ease, elapsed / duration));
        if (stopped && done) done();
    }

    void Rewind() {
        if (!running()) return;
        stopped = true;
        apply(0);
    }
};

namespace {

/// Steps the running tweens once a frame, oldest first, so that the newest of two on one value wins.
class Tweens {
public:
    Tweens() { Engine::on(Phase::Tweens).Add(this, &Tweens::Step); }

    std::vector<std::shared_ptr<TweenState>> all;

private:
    void Step() {
        for (const auto& tween : std::vector(all)) {  // a copy, as a callback may start more
            try {
                if (tween->running()) tween->Step();
            } catch (const std::exception& error) {
                tween->stopped = true;
                Log::Error("A tween failed: {}", error.what());
            }
        }
        std::erase_if(all, [](const auto& tween) { return !tween->running(); });
    }
};

}  // namespace

Tween Tween::Run(Node& node, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.state = Engine::Get<Tweens>().all.emplace_back(
        std::make_shared<TweenState>(TweenState{&node, seconds, std::move(apply)}));
    return tween;
}

Tween Tween::Move(Node& node, Vec3 worldPosition, float seconds) {
    return Run(node, seconds, [&node, from = node.position(), worldPosition](float t) {
        node.setPosition(LerpUnclamped(from, worldPosition, t));
    });
}

Tween Tween::Turn(Node& node, Quat worldRotation, float seconds) {
    return Run(node, seconds, [&node, from = node.rotation(), worldRotation](float t) {
        node.setRotation(Slerp(from, worldRotation, t));
    });
}

Tween Tween::Scale(Node& node, Vec3 localScale, float seconds) {
    return Run(node, seconds, [&node, from = node.localScale(), localScale](float t) {
        node.setLocalScale(LerpUnclamped(from, localScale, t));
    });
}

void Tween::StopAll(const Node& node) {
    for (const auto& tween : Engine::Get<Tweens>().all) {
        if (tween->node == &node) tween->stopped = true;
    }
}

void Tween::RewindAll(const Node& node) {
    const auto all = Engine::Get<Tweens>().all;
    for (const auto& tween : std::views::reverse(all)) {
        if (tween->node == &node) tween->Rewind();
    }
}

Tween Tween::With(Ease ease) const {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::Unscaled() const {
    if (const auto tween = state.lock()) tween->unscaled = true;
    return *this;
}

Tween Tween::Then(std::function<void()> done) const {
    if (const auto tween = state.lock()) tween->done = std::move(done);
    return *this;
}

bool Tween::isRunning() const {
    const auto tween = state.lock();
    return tween && tween->running();
}

void Tween::Stop() const {
    if (const auto tween = state.lock()) tween->stopped = true;
}

void Tween::Rewind() const {
    if (const auto tween = state.lock()) tween->Rewind();
}

}  // namespace Platform

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform {

struct RoutineRun;

/// A coroutine that a component runs over several frames; see `Component::Start`. Awaiting another `Routine` runs it as
/// part of this one. A routine outlives the call that made it: take arguments by value, and never write one as a lambda
/// with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaited this one.
        struct Finish : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Finish final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !frame; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Something a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame, Condition };

    explicit Wait(Kind kind, double seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition);
    Wait(Wait&&) noexcept;
    ~Wait();

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Also passes at time scale 0.
inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
/// Game time. At least a frame, even for no time at all.
inline Wait Seconds(double seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
inline Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Checks once a frame. A condition that already holds costs no frame.
template <class Condition>
Wait Until(Condition&& condition) {
    // g++ 12 destroys such captures twice when the lambda is written inside a co_await.
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "capture by reference: the routine's locals outlive the wait");
    return Wait([condition]() -> bool { return static_cast<bool>(condition()); });
}

template <class Condition>
Wait While(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "capture by reference: the routine's locals outlive the wait");
    return Wait([condition] { return !condition(); });
}

/// A routine that has been started. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool running() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace Platform

#pragma once

#include <functional>
#include <memory>

namespace Platform {

/// Worker threads for background jobs, reached as `Engine::Get<ThreadPool>()`. A job owns what it touches; what it
/// throws is logged. When the pool goes, running jobs finish and waiting ones are dropped.
class ThreadPool {
public:
    ThreadPool();
    ~ThreadPool();

    void Run(std::function<void()> job);
    /// Blocks until no job is running or waiting. Under simulated time every frame starts with this, so that one seed
    /// gives one run.
    void WaitUntilIdle();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Platform

/*
 * Runs queued jobs on at most four threads, started on demand. Run queues a job and counts it in
 * unfinished, a worker takes it and counts it off when done, and WaitUntilIdle sleeps until the
 * count is zero. One mutex guards all of it.
 */
#include "platform/core/thread_pool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace Platform {
namespace {

constexpr std::size_t kMostWorkers = 4;

}  // namespace

struct ThreadPool::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> waiting;
    std::size_t unfinished = 0;
    bool closing = false;
    std::vector<std::thread> workers;

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return closing || !waiting.empty(); });
            if (closing) return;
            auto job = std::move(waiting.front());
            waiting.pop_front();

            // Other workers and Run need the mutex while the job runs.
            lock.unlock();
            try {
                job();
            } catch (const std::exception& error) {
                Log::Error("A background job failed: {}", error.what());
            }
            // Destroys what the job captured outside the lock, and before the job counts as
            // finished.
            job = nullptr;
            lock.lock();

            --unfinished;
            changed.notify_all();
        }
    }
};

ThreadPool::ThreadPool() : state(std::make_unique<State>()) {}

ThreadPool::~ThreadPool() {
    {
        const std::scoped_lock lock(state->mutex);
        state->closing = true;
    }
    state->changed.notify_all();
    for (auto& worker : state->workers) worker.join();
}

void ThreadPool::Run(std::function<void()> job) {
    const std::scoped_lock lock(state->mutex);
    state->waiting.push_back(std::move(job));
    ++state->unfinished;
    // With one worker busy and a second job added, 1 < 2 starts another thread.
    if (state->workers.size() < std::min(state->unfinished, kMostWorkers)) {
        state->workers.emplace_back(&State::Work, state.get());
    }
    state->changed.notify_all();
}

void ThreadPool::WaitUntilIdle() {
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock, [this] { return state->unfinished == 0; });
}

}  // namespace Platform

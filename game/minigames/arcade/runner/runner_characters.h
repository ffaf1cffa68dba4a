#pragma once

#include <string>

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::Runner {

/// Someone who runs, breaks off for a reaction, and runs on.
class RunnerCharacter : public Component {
public:
    Ref<Tarnwick::ClipRefs::FlimmerClipRef> chaserClip;

    void Run();

protected:
    virtual const std::string& running() const = 0;
    void React(const std::string& sequence);

private:
    void OnStop();
};

/// The pursuer.
class RunnerChaser : public RunnerCharacter {
public:
    static void Describe(Type<RunnerChaser>& type);

    std::string girlSequenceOnHit;  ///< empty to just run on
    std::string girlSequenceOnMiss;
    std::string girlRunLoop;

    void Hit();
    void Miss() { React(girlSequenceOnMiss); }

protected:
    const std::string& running() const override { return girlRunLoop; }
};

/// The one who runs ahead.
class RunnerRunner : public RunnerCharacter {
public:
    static void Describe(Type<RunnerRunner>& type);

    std::string runLoop;
    std::string sequenceOnHit;
    std::string sequenceOnHit2;
    std::string sequenceOnMiss;

    void Hit();
    void Miss() { React(sequenceOnMiss); }

protected:
    const std::string& running() const override { return runLoop; }
};

}  // namespace Vesk::MiniGames::Runner

/*
 * Provides the components that the scene tests watch: each hook of a probe passes through one
 * method that writes "name.hook" to a trace held by the engine. Fields set from scene text make a
 * probe silent or make a chosen hook throw.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/component.h"

namespace Platform {

/// What the probes of a run have seen, as "A.create B.create".
struct Trace {
    static void Add(const std::string& entry) {
        std::string& text = Engine::Get<Trace>().text;
        text += (text.empty() ? "" : " ") + entry;
    }
    // Leaves the text empty, so a second call in a row returns nothing.
    static std::string Take() { return std::exchange(Engine::Get<Trace>().text, {}); }

    std::string text;
};

// Lets searches and references go through a type that is no component. The virtual destructor
// makes dynamic_cast from it possible.
struct Tickable {
    virtual ~Tickable() = default;
};

// The gap makes Glad 5, so a mood's value differs from its place in the list.
PLATFORM_ENUM(Mood, Calm, Cross = 4, Glad);

/// Notes its hooks in the trace.
class Probe : public Component, public Tickable {
public:
    static void Describe(Type<Probe>& type);

    Ref<Probe> other;
    std::vector<Ref<Node>> nodes;
    Mood mood = Mood::Calm;
    float size = 1;
    // Compared with the whole word given to Note, as "frame"; a probe with other set notes
    // "create>B", which "create" does not match.
    std::string failIn;
    bool quiet = false;
    Event<float> onResize;

    void Resize(float to) { size = to; }
    void Note(const std::string& hook);

protected:
    void OnCreate() override { Note(other ? "create>" + other->name() : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusLost() override { Note("unfocus"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

class EarlyProbe : public Probe {
    int executionOrder() const override { return -1; }
};

}  // namespace Platform

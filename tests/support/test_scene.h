#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace Platform {

/// A folder that is gone when the test ends.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A headless engine on simulated clocks, at 50 frames a second, with one scene. The game's content is there, and over
/// it tests/fixtures. An error that is logged and not taken by the test fails the test.
class TestScene {
public:
    /// `scene` is the name of a scene file, or a list of nodes in YAML. No frame has run yet.
    explicit TestScene(std::string_view scene = {}, EngineOptions options = Options());
    ~TestScene();

    /// The options a test runs with. Give them a `dataDir` to keep preferences from one run to the next.
    static EngineOptions Options();
    /// The same, on a screen of this size.
    static EngineOptions Options(int width, int height);

    void Load(std::string_view scene, LoadMode mode = LoadMode::Single);
    void Frames(int count = 1);
    void Run(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Active or not. Like `Find`, it throws when there is none.
    Node& Get(std::string_view path) const;

    /// The first `T` of all, or the one on the node at `path`.
    template <class T>
    T& Find(std::string_view path = {}) const {
        T* found = path.empty() ? Scenes::Find<T>(Search::IncludeInactive) : Get(path).Get<T>();
        if (!found) throw std::runtime_error("the test's scene lacks a " + std::string(typeid(T).name()));
        return *found;
    }

    /// The errors logged since the last call, a line each.
    std::string TakeErrors();
    /// Whether any line so far, of any level, holds this text.
    bool Logged(std::string_view text) const;

private:
    std::vector<std::string> lines;
    std::string errors;
    Log::Listener listener;
    std::unique_ptr<Engine> engine;
};

}  // namespace Platform

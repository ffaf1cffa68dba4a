#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/settings/level.h"

namespace Tarnwick::Loader {

/// The picture for one change of level.
struct LoadingEntry {
    static void Describe(Type<LoadingEntry>& type);

    /// Left out, the entry holds wherever the player comes from.
    std::optional<Settings::Level> fromLevel;
    Settings::Level toLevel = Settings::Level::None;
    /// A sprite's name, loaded when it is needed. The default picture stands in for one that does not exist.
    std::string texture;
};

/// The loading cover: a picture that closes over the screen, with dots that tick while the game loads.
class Loader : public Component {
public:
    using Level = Settings::Level;

    /// The material's value: 0 covers the screen, 1 shows nothing.
    static constexpr std::string_view VALUE = "_Value";

    static void Describe(Type<Loader>& type);

    static Loader* S();

    Ref<SpriteRenderer> loadingRend;
    float duration = 1;  // seconds
    Ref<Label> text;
    std::vector<LoadingEntry> loadingSettings;
    std::string defaultLoadingTexture;
    Ref<Camera> cam;
    bool startShowing = false;

    /// True while a fade runs.
    bool isOpen = false;
    bool animating = false;

    /// `onShow` runs once the screen is covered.
    void Show(Level fromLevel, Level toLevel, std::function<void()> onShow);
    void Show(std::function<void()> onShow);
    /// Does nothing, and calls nothing, when the cover is already gone.
    void Hide(std::function<void()> onHidden = {});

    const std::string& GetTexture(Level fromLevel, Level toLevel) const;
    Material& material() const;

protected:
    void OnCreate() override;

private:
    void SetPicture(const std::string& sprite);
    void StartFade(std::function<void()> onDone, bool hide);
    Routine Fade(std::function<void()> onDone, bool hide);
    Routine Dots();
};

}  // namespace Tarnwick::Loader

#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Settings {

/// Switches that only an authoring tool heeds.
class EditorSettings : public Component {
public:
    static void Describe(Type<EditorSettings>& type);

    static EditorSettings* instance();

    bool editorTimelineSync = false;

    /// Whether clips follow the playhead frame by frame, as in a preview.
    bool EditorSync() const;

protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::Settings

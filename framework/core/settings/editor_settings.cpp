/*
 * Holds authoring switches and makes them reachable through a registered instance.
 */
#include "framework/core/settings/editor_settings.h"

#include "framework/core/singleton.h"
#include "platform/core/application.h"
#include "platform/scene/type.h"

namespace Tarnwick::Settings {

PLATFORM_TYPE(EditorSettings, Component);

void EditorSettings::Describe(Type<EditorSettings>& type) {
    type.Field("editorTimelineSync", &EditorSettings::editorTimelineSync);
}

EditorSettings* EditorSettings::instance() {
    return Utils::Registered<EditorSettings>::instance;
}

bool EditorSettings::EditorSync() const {
    // The saved switch alone is not enough: outside the editor this is false, so a scene saved
    // with it on plays normally.
    return editorTimelineSync && Application::current().isEditor;
}

void EditorSettings::OnCreate() {
    Utils::Registered<EditorSettings>::Claim(this);
}

}  // namespace Tarnwick::Settings

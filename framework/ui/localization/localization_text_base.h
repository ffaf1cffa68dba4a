#pragma once

#include <string>

#include "framework/core/prelude.h"
#include "framework/ui/localization/language.h"

namespace Tarnwick::Localization {

/// Keeps a label in the player's language. The English typed into the label is its key.
class LocalizationTextBase : public Component {
public:
    static void Describe(Type<LocalizationTextBase>& type);

    const std::string& textId() const { return textId_; }
    void setTextId(std::string id) { textId_ = std::move(id); }

    virtual void Init() {}
    virtual void SetTranslations(Language language) = 0;
    /// Takes the label's present text as the key.
    virtual void GetText() = 0;

    /// Adds the label's text to the manager's table, as yet untranslated.
    void SetNewTranslation();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine FollowLanguage();

    std::string textId_;
};

}  // namespace Tarnwick::Localization

/*
 * Makes the click event known as a field and as the button's short form.
 */
#include "platform/ui/widgets/button.h"

#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(Button, Selectable);

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick).ShortForm("onClick");
}

}  // namespace Platform

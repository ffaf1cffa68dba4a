#pragma once

#include "platform/core/enum.h"

namespace Tarnwick::Localization {

/// The values are stored in the player's settings: add new languages at the end.
PLATFORM_ENUM(Language, EN, DE, FR, RU, ES, ZH_CN, IT, JA, PT_BR, KO, PL, HE, AR, BG, CS, DA, NL, FI, EL, HU, NO, PT_PT,
              RO, ES_LATAM, SV, TH, TR, UK, VI, ZH_TW);

}  // namespace Tarnwick::Localization

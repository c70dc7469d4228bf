/*
 * Picks the settings key by platform and hands its value to the platform's ad service; the desktop
 * leaves the switch and returns false.
 */
#include "core/start/ad_service.h"

#include "core/common/platform_kind.h"

bool start_ad_service(rt::Context& c) {
    switch (platform_kind(c)) {
    case PlatformKind::Android:
        c.platform.ads->init(c.settings.get("ads_game_id_android"), false);
        return true;
    case PlatformKind::Ios:
        c.platform.ads->init(c.settings.get("ads_game_id_ios"), false);
        return true;
    case PlatformKind::Desktop:
        break;
    }
    return false;
}

/*
 * Keeps the graphics choice in the preferences as text and turns it into a device quality level.
 * store only saves and apply only acts on the device, so a new choice needs both calls to take
 * effect now and last.
 */
#include "game/flow/GraphicsQuality.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/store/Prefs.h"
#include "game/flow/StoreKeys.h"

namespace game {

std::string_view GraphicsQuality::textOf(Option o) {
    switch (o) {
        case Option::Low: return "Low";
        case Option::Medium: return "Medium";
        case Option::High: return "High";
    }
    return "High";
}

std::optional<GraphicsQuality::Option> GraphicsQuality::fromText(std::string_view text) {
    // Comparing against textOf keeps the spellings in one place; the match is exact, so "high"
    // names no option.
    for (const Option o : {Option::Low, Option::Medium, Option::High}) {
        if (text == textOf(o)) return o;
    }
    return std::nullopt;
}

std::optional<GraphicsQuality::Option> GraphicsQuality::stored() {
    if (!engine::Prefs::hasKey(keys::qualityLevel)) return std::nullopt;
    return fromText(engine::Prefs::getString(keys::qualityLevel));
}

void GraphicsQuality::store(Option o) { engine::Prefs::setString(keys::qualityLevel, textOf(o)); }

void GraphicsQuality::apply(Option o) {
    engine::Runtime::current().service<engine::Device>().setQualityLevel(levelOf(o));
}

void GraphicsQuality::applyStored() {
    // stored() is empty both for a missing key and for an unknown text, so the key is tested
    // separately here.
    if (!engine::Prefs::hasKey(keys::qualityLevel)) {
        apply(Option::High);
    } else if (const auto o = stored()) {
        apply(*o);
    }
}

}  // namespace game

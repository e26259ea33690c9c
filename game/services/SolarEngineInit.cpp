/*
 * Brings up the attribution SDK and logs what it reports. start() runs preInit() before init(),
 * with the same key for both, and the results come back through two callbacks in the config.
 */
#include "game/services/SolarEngineInit.h"

#include "engine/core/Log.h"
#include "engine/platform/attribution/AttributionSdk.h"

namespace game {

namespace {
// An entry is already present once the text is longer than the opening brace, which decides the
// comma: two entries give {a: 1, b: 2}, an empty map gives {}.
std::string textOf(const std::map<std::string, std::string>& data) {
    std::string out = "{";
    for (const auto& [key, value] : data) out += (out.size() > 1 ? ", " : "") + key + ": " + value;
    return out + "}";
}
}  // namespace

void SolarEngineInit::start() {
    engine::AttributionSdk& sdk = engine::AttributionSdk::current();
    sdk.preInit(AppKey);
    engine::AttributionSdk::Config config;
    config.logEnabled = true;
    config.remoteConfigEnabled = true;
    // The callbacks may outlive this component, so they hold a Ref and drop a result that arrives
    // after it is gone.
    const engine::Ref<SolarEngineInit> self(this);
    config.onInit = [self](int code) {
        if (self) self->onInitCallback(code);
    };
    config.onAttribution = [self](int errorCode, const engine::AttributionSdk::Attribution& data) {
        if (self) self->attributionCallback(errorCode, data);
    };
    sdk.init(AppKey, std::move(config));
}

void SolarEngineInit::onInitCallback(int code) { engine::log::info("initialization Success: {}", code); }

void SolarEngineInit::attributionCallback(int errorCode, const std::map<std::string, std::string>& attribution) {
    // Zero means success; the attribution data is logged only then.
    if (errorCode != 0) {
        engine::log::info("errorCode = {}", errorCode);
    } else {
        engine::log::info("attSuccessCallback ={}", textOf(attribution));
    }
}

void SolarEngineInit::reflect(engine::TypeBuilder<SolarEngineInit>& b) { b.field("AppKey", &SolarEngineInit::AppKey); }

}  // namespace game

/*
 * Adds six service component types to the engine registry under their string names, once; the
 * static flag makes later calls return at the top.
 */
#include "game/services/ServiceTypes.h"

#include "engine/core/Registry.h"
#include "engine/ui/UiEvent.h"
#include "game/services/AdsManager.h"
#include "game/services/FireBase_Event.h"
#include "game/services/GameInitializer.h"
#include "game/services/MyFirebase.h"
#include "game/services/RewardedAdRequest.h"
#include "game/services/SolarEngineInit.h"

namespace game {

void registerServiceTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::Registry::instance();
    r.addComponent<AdsManager>("AdsManager");
    r.addComponent<MyFirebase>("MyFirebase");
    r.addComponent<FireBase_Event>("FireBase_Event");
    r.addComponent<SolarEngineInit>("SolarEngineInit");
    r.addComponent<GameInitializer>("GameInitializer");
    // onRewarded is an event, not a plain value, so it is attached here to what addComponent()
    // returns, and reflect() does not list it.
    engine::addEventField(r.addComponent<RewardedAdRequest>("RewardedAdRequest"), "onRewarded",
                          &RewardedAdRequest::onRewarded);
}

}  // namespace game

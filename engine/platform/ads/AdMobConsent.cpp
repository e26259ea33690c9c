/*
 * Answers consent requests after the network's initLatency, judging connection and configuration
 * at the moment the answer is delivered. update() settles the status and whether a form exists;
 * loadForm() relies on that, so it yields no form until an update has succeeded and found one. The
 * form it hands out refers back to this service and reports the player's answer through
 * answered().
 */
#include "engine/platform/ads/AdMobConsent.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/platform/ads/AdMobConsentForm.h"
#include "engine/platform/ads/AdSimulation.h"
#include "engine/platform/firebase/NetworkReachability.h"

namespace engine {

namespace {
// Consent questions take as long to answer as the network takes to start.
const AdNetworkSettings& admob() { return AdSimulation::current().config().network(AdNetwork::AdMob); }
bool online() { return NetworkReachability::current().online(); }
const AdError kOffline{2, "Network error."};
}  // namespace

AdMobConsent& AdMobConsent::current() { return Runtime::current().service<AdMobConsent>(); }

void AdMobConsent::update(const RequestParameters& params, std::function<void(std::optional<AdError>)> done) {
    const auto& ids = params.testDeviceHashedIds;
    const bool testDevice = std::find(ids.begin(), ids.end(), kTestDeviceId) != ids.end();
    // On a device that is not listed the debug geography falls back to Disabled, leaving the
    // configured requirement in force.
    const DebugGeography geography = testDevice ? params.debugGeography : DebugGeography::Disabled;
    AdSimulation& sim = AdSimulation::current();
    sim.deliverLater(admob().initLatency, [this, geography, done = std::move(done)] {
        const AdNetworkSettings& n = admob();
        // Being offline wins over a configured error, and either one leaves the status and form
        // availability as they were.
        if (!online()) {
            if (done) done(kOffline);
            return;
        }
        if (n.consentErrorCode != 0) {
            if (done) done(AdError{n.consentErrorCode, "The consent information could not be updated."});
            return;
        }
        bool required = n.consentRequired;
        // With consentRequired false in the configuration, EEA on a test device still ends as
        // Required.
        if (geography == DebugGeography::EEA) required = true;
        if (geography == DebugGeography::NotEEA) required = false;
        // Consent already obtained is kept: a later update does not turn it back into Required.
        if (status_ != Status::Obtained) status_ = required ? Status::Required : Status::NotRequired;
        formAvailable_ = n.consentFormAvailable;
        if (done) done(std::nullopt);
    });
}

void AdMobConsent::loadForm(std::function<void(std::shared_ptr<AdMobConsentForm>, std::optional<AdError>)> done) {
    AdSimulation::current().deliverLater(admob().initLatency, [this, done = std::move(done)] {
        if (!done) return;
        if (!online()) {
            done(nullptr, kOffline);
        } else if (!formAvailable_) {
            done(nullptr, AdError{1, "No consent form is available."});
        } else {
            done(std::make_shared<AdMobConsentForm>(*this), std::nullopt);
        }
    });
}

}  // namespace engine

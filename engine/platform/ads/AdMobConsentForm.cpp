/*
 * Runs the consent dialog and, whatever result it reports, marks consent as obtained before
 * calling the caller's handler, so the handler already reads the new status.
 */
#include "engine/platform/ads/AdMobConsentForm.h"

#include "engine/platform/ads/AdMobConsent.h"
#include "engine/platform/ads/AdSimulation.h"

namespace engine {

void AdMobConsentForm::show(std::function<void(std::optional<AdError>)> onDismissed) {
    AdMobConsent& consent = consent_;
    ++consent.formsShown_;
    AdSimulation& sim = AdSimulation::current();
    // The callback refers to the consent service, not to this form, so the form may be released
    // while the dialog is open.
    sim.presentDialog(AdNetwork::AdMob, "Consent", sim.config().network(AdNetwork::AdMob).consentFormSeconds,
                      [&consent, done = std::move(onDismissed)](bool) {
                          consent.answered();
                          if (done) done(std::nullopt);
                      });
}

}  // namespace engine

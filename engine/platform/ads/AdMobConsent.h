#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/AdError.h"

namespace engine {

class AdMobConsentForm;

// The first network's user-consent facility (a runtime service): it updates what it
// knows of the user's consent, says whether a form exists and whether consent is
// required, and loads the form. Whether consent is required comes from the ads
// configuration; a debug geography applies only to a listed test device, as on a phone,
// and this device's hashed id is kTestDeviceId. Callbacks arrive on the main thread.
class AdMobConsent {
public:
    enum class Status : int32_t { Unknown, NotRequired, Required, Obtained };
    enum class DebugGeography : int32_t { Disabled, EEA, NotEEA };

    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };

    static constexpr const char* kTestDeviceId = "SIMULATED-DEVICE";

    static AdMobConsent& current();

    void update(const RequestParameters& params, std::function<void(std::optional<AdError>)> done);
    bool isConsentFormAvailable() const { return formAvailable_; }
    Status status() const { return status_; }
    void loadForm(std::function<void(std::shared_ptr<AdMobConsentForm>, std::optional<AdError>)> done);

    int formsShown() const { return formsShown_; }

private:
    friend class AdMobConsentForm;
    void answered() { status_ = Status::Obtained; }

    Status status_ = Status::Unknown;
    bool formAvailable_ = false;
    int formsShown_ = 0;
};

}  // namespace engine

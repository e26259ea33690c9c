/*
 * Builds the settings of the simulated ad networks by laying a JSON file over built-in defaults.
 * load() reads the file and passes its text to parse(), which starts from defaults() and lets an
 * AdsConfigReader overwrite just the keys that are present. Broken JSON, unknown keys and values
 * of the wrong type throw AdConfigError, so a caller gets a complete configuration or none.
 */
#include "engine/platform/ads/AdNetworkConfig.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "engine/core/JsonInput.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Checks and converts the JSON values of one file. Callers pass the dotted place of each value,
// such as admob.formats.banner.latency; it grows on the way down and ends up in the error text.
// The converters rely on fail() never returning: what follows a check can take the type as proven.
class AdsConfigReader {
public:
    explicit AdsConfigReader(const std::string& file) : file_(file) {}

    // File ads.json and place admob.latency give "ads.json: admob.latency: expected a number of
    // seconds". The top level has an empty place, which is left out together with its colon.
    [[noreturn]] void fail(const std::string& place, const std::string& what) const {
        throw AdConfigError(file_ + ": " + (place.empty() ? "" : place + ": ") + what);
    }

    // Catches a misspelt key, which would otherwise leave the default in force unnoticed. It also
    // proves that j is an object, so it has to run before the key lookups that follow it in the
    // callers.
    void onlyKeys(const Json& j, const std::string& place, std::initializer_list<std::string_view> allowed) const {
        if (!j.is_object()) fail(place, "expected an object");
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (std::string_view a : allowed) known = known || a == key;
            if (known) continue;
            std::string list;
            for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            fail(place, "unknown key '" + key + "' (expected " + list + ")");
        }
    }

    double seconds(const Json& j, const std::string& place) const {
        if (!j.is_number()) fail(place, "expected a number of seconds");
        const double v = j.get<double>();
        if (!std::isfinite(v) || v < 0.0) fail(place, "expected a number of seconds >= 0");
        return v;
    }
    double money(const Json& j, const std::string& place) const {
        if (!j.is_number()) fail(place, "expected an amount in US dollars");
        const double v = j.get<double>();
        if (!std::isfinite(v) || v < 0.0) fail(place, "expected an amount >= 0");
        return v;
    }
    int integer(const Json& j, const std::string& place) const {
        // A number written with a fraction part is refused even when it is whole, as 3.0 is parsed
        // as a floating-point value.
        if (!j.is_number_integer()) fail(place, "expected a whole number");
        // Read as 64 bits first, so that 3000000000 is reported as out of range and not narrowed
        // to some other int.
        const auto v = j.get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) fail(place, "number out of range");
        return static_cast<int>(v);
    }
    bool boolean(const Json& j, const std::string& place) const {
        if (!j.is_boolean()) fail(place, "expected true or false");
        return j.get<bool>();
    }
    std::string text(const Json& j, const std::string& place) const {
        if (!j.is_string()) fail(place, "expected a text");
        return j.get<std::string>();
    }

    void format(const Json& j, const std::string& place, AdFormatSettings& f) const {
        onlyKeys(j, place, {"fill", "latency", "errorCode", "errorMessage", "revenueUsd"});
        // A missing key leaves the field as it was. The contains() test is required: j is const,
        // and operator[] on a const object may only be used with a key that exists.
        if (j.contains("fill")) f.fill = boolean(j["fill"], place + ".fill");
        if (j.contains("latency")) f.latency = seconds(j["latency"], place + ".latency");
        if (j.contains("errorCode")) f.errorCode = integer(j["errorCode"], place + ".errorCode");
        if (j.contains("errorMessage")) f.errorMessage = text(j["errorMessage"], place + ".errorMessage");
        if (j.contains("revenueUsd")) f.revenueUsd = money(j["revenueUsd"], place + ".revenueUsd");
    }

    // The object is nested in the file, but its values go into plain fields of the network's own
    // settings, under longer names: required becomes consentRequired.
    void consent(const Json& j, const std::string& place, AdNetworkSettings& n) const {
        onlyKeys(j, place, {"required", "formAvailable", "errorCode", "formSeconds", "userConsent"});
        if (j.contains("required")) n.consentRequired = boolean(j["required"], place + ".required");
        if (j.contains("formAvailable")) n.consentFormAvailable = boolean(j["formAvailable"], place + ".formAvailable");
        if (j.contains("errorCode")) n.consentErrorCode = integer(j["errorCode"], place + ".errorCode");
        if (j.contains("formSeconds")) n.consentFormSeconds = seconds(j["formSeconds"], place + ".formSeconds");
        if (j.contains("userConsent")) n.userConsent = boolean(j["userConsent"], place + ".userConsent");
    }

    void network(const Json& j, const std::string& place, AdNetworkSettings& n) const {
        onlyKeys(j, place,
                 {"networkName", "initLatency", "latency", "offlineErrorCode", "offlineMessage", "testAdUnits",
                  "bannerRefreshSeconds", "consent", "formats"});
        if (j.contains("networkName")) n.networkName = text(j["networkName"], place + ".networkName");
        if (j.contains("initLatency")) n.initLatency = seconds(j["initLatency"], place + ".initLatency");
        // Sets the latency of all the network's formats at once, so it must run before the formats
        // below. A network latency of 2 with 0.5 under formats.banner gives 0.5 for the banner and
        // 2 for the rest, whatever the order of keys in the file.
        if (j.contains("latency")) {
            const double l = seconds(j["latency"], place + ".latency");
            for (AdFormatSettings& f : n.formats) f.latency = l;
        }
        if (j.contains("offlineErrorCode")) n.offlineErrorCode = integer(j["offlineErrorCode"], place + ".offlineErrorCode");
        if (j.contains("offlineMessage")) n.offlineMessage = text(j["offlineMessage"], place + ".offlineMessage");
        if (j.contains("testAdUnits")) {
            const Json& list = j["testAdUnits"];
            const std::string lplace = place + ".testAdUnits";
            if (!list.is_array()) fail(lplace, "expected a list of ad unit texts");
            // The list in the file replaces the one already there and is not added to it; an empty
            // list leaves no test ad units.
            n.testAdUnits.clear();
            for (size_t i = 0; i < list.size(); ++i) {
                n.testAdUnits.push_back(text(list[i], lplace + "[" + std::to_string(i) + "]"));
            }
        }
        if (j.contains("bannerRefreshSeconds")) {
            n.bannerRefreshSeconds = seconds(j["bannerRefreshSeconds"], place + ".bannerRefreshSeconds");
        }
        if (j.contains("consent")) consent(j["consent"], place + ".consent", n);
        if (j.contains("formats")) {
            const Json& formats = j["formats"];
            const std::string fplace = place + ".formats";
            if (!formats.is_object()) fail(fplace, "expected an object of formats");
            for (const auto& [key, value] : formats.items()) {
                // The keys are checked through adFormatFromWord() in place of onlyKeys(). The
                // words in the message below are written out by hand and must be kept in step with
                // that function.
                const auto f = adFormatFromWord(key);
                if (!f) {
                    fail(fplace, "unknown format '" + key +
                                     "' (expected banner, mrec, interstitial, rewarded, rewarded_interstitial, app_open)");
                }
                // Changes the settings in place, so a format the file does not name keeps its
                // defaults and the network's latency.
                format(value, fplace + "." + key, n.format(*f));
            }
        }
    }

private:
    std::string file_;
};

// Sets the no-fill error and the revenue only; fill and latency keep the initial values of
// AdFormatSettings.
void setFormat(AdNetworkSettings& n, AdFormat f, int noFillCode, const char* noFillMessage, double revenue) {
    AdFormatSettings& s = n.format(f);
    s.errorCode = noFillCode;
    s.errorMessage = noFillMessage;
    s.revenueUsd = revenue;
}

// Common base for both networks: the no-fill code and message are the same for each format, and
// only the revenue differs. A new format needs its line here, or it keeps the struct's initial
// values.
AdNetworkSettings typicalNetwork(int noFillCode, const char* noFillMessage) {
    AdNetworkSettings n;
    setFormat(n, AdFormat::Banner, noFillCode, noFillMessage, 0.0005);
    setFormat(n, AdFormat::MRec, noFillCode, noFillMessage, 0.001);
    setFormat(n, AdFormat::Interstitial, noFillCode, noFillMessage, 0.01);
    setFormat(n, AdFormat::Rewarded, noFillCode, noFillMessage, 0.02);
    setFormat(n, AdFormat::RewardedInterstitial, noFillCode, noFillMessage, 0.015);
    setFormat(n, AdFormat::AppOpen, noFillCode, noFillMessage, 0.008);
    return n;
}

}  // namespace

AdNetworkConfig AdNetworkConfig::defaults() {
    AdNetworkConfig c;
    // The assignment stores the typical settings in c and yields a reference to them, so the lines
    // below change c itself. They must come after it, as it overwrites the whole network.
    AdNetworkSettings& admob = c.network(AdNetwork::AdMob) = typicalNetwork(3, "No fill.");
    admob.networkName = "Google AdMob";
    admob.offlineErrorCode = 2;
    admob.offlineMessage = "Network error.";
    AdNetworkSettings& max = c.network(AdNetwork::Max) = typicalNetwork(204, "No fill.");
    max.networkName = "AppLovin";
    max.offlineErrorCode = -1009;
    max.offlineMessage = "No network connection.";
    // Set for this network alone; the other keeps the initial value of AdNetworkSettings.
    max.bannerRefreshSeconds = 30.0;
    return c;
}

AdNetworkConfig AdNetworkConfig::parse(std::string_view text, const std::string& fileName) {
    Json j;
    try {
        j = JsonInput::parse<Json>(text, fileName);
    } catch (const JsonInputError& e) {
        // Turned into the same type that the reader throws, so a caller handles bad syntax and bad
        // values with one catch.
        throw AdConfigError(e.what());
    }
    const AdsConfigReader r(fileName);
    // Also refuses a document that is valid JSON but not an object, such as a bare list.
    r.onlyKeys(j, "", {"durationSeconds", "reward", "admob", "max"});
    // Starting from the defaults makes each key optional: {"max": {"latency": 2}} changes the
    // latencies of max and leaves admob and the reward as they were.
    AdNetworkConfig c = defaults();
    if (j.contains("durationSeconds")) c.durationSeconds = r.seconds(j["durationSeconds"], "durationSeconds");
    if (j.contains("reward")) {
        const std::string reward = r.text(j["reward"], "reward");
        // Compared exactly, so "Finish" is refused too; past this check, anything but "finish"
        // must be "leave".
        if (reward != "finish" && reward != "leave") r.fail("reward", "expected \"finish\" or \"leave\"");
        c.rewardFinish = reward == "finish";
    }
    if (j.contains("admob")) r.network(j["admob"], "admob", c.network(AdNetwork::AdMob));
    if (j.contains("max")) r.network(j["max"], "max", c.network(AdNetwork::Max));
    return c;
}

AdNetworkConfig AdNetworkConfig::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is an error and does not fall back to defaults(); a caller that
    // wants those has to ask for them.
    if (!in) throw AdConfigError("cannot read the ads configuration " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // The path doubles as the file name that starts the reader's error messages.
    return parse(text.str(), file.string());
}

}  // namespace engine

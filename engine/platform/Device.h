#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

// The device the game runs on, as one runtime service: memory, screen, quitting,
// links, quality levels, vibration, and the Android facts the game asks about (SDK
// level, runtime permissions, the Wi-Fi settings screen), answered for a desktop.
// Everything the game asks of the outside world is recorded, so headless runs and
// scenarios can check it without a browser, a phone or a gamepad.
class Device {
public:
    struct Link {
        std::string url;
        bool opened = false;  // false: refused (see LinkOpener) or could not be started
        std::string reason;   // why it was refused
    };

    Device();

    // Megabytes of memory as the game sees it: what the app was told on its command
    // line, else the machine's total from /proc/meminfo.
    int systemMemoryMb() const;
    // False (nothing changes) for a size that is not positive.
    bool setSystemMemoryMb(int megabytes);
    // The total in a /proc/meminfo text, in MB.
    static std::optional<int> parseMemInfoMb(std::string_view meminfo);

    bool keepScreenAwake() const { return keepScreenAwake_; }
    void setKeepScreenAwake(bool on) { keepScreenAwake_ = on; }

    // Asks the running game to end; the front end ends the run after this frame.
    void quit();

    // Opens the link in the system browser when launching is on (the desktop front end
    // turns it on); headless runs only record it. Returns whether it was accepted.
    bool openUrl(std::string_view url);
    void setLaunchLinks(bool on) { launchLinks_ = on; }
    const std::vector<Link>& links() const { return links_; }

    // Quality levels by index. The stock table has six levels, so the indices the game
    // uses (1, 3 and 4 for its low, medium and high settings) all exist.
    const std::vector<std::string>& qualityNames() const { return qualityNames_; }
    void setQualityNames(std::vector<std::string> names);
    int qualityLevel() const { return qualityLevel_; }
    // False (nothing changes) for an index outside the table.
    bool setQualityLevel(int index);
    const std::string& qualityName() const;

    // One short vibration. The front end may hand it to a gamepad's rumble.
    void vibrate();
    int vibrationCount() const { return vibrations_; }
    void setVibrationHandler(std::function<void()> handler) { onVibrate_ = std::move(handler); }

    int sdkLevel() const { return sdkLevel_; }
    void setSdkLevel(int level) { sdkLevel_ = level; }
    bool hasPermission(std::string_view permission) const;
    // Records the request; the simulated player answers yes unless told otherwise.
    void requestPermission(std::string_view permission);
    void setPermissionAnswer(bool grant) { grantOnRequest_ = grant; }
    const std::vector<std::string>& permissionRequests() const { return permissionRequests_; }
    void openWifiSettings() { ++wifiSettingsOpened_; }
    int wifiSettingsOpened() const { return wifiSettingsOpened_; }

    static void reflect(TypeBuilder<Device>& b);

private:
    void opOpenUrl(const std::string& url) { openUrl(url); }
    void opRequestPermission(const std::string& p) { requestPermission(p); }
    void opSetQualityLevel(int index) { setQualityLevel(index); }

    mutable std::optional<int> memoryMb_;
    std::optional<int> memoryOverrideMb_;
    bool keepScreenAwake_ = false;
    bool launchLinks_ = false;
    std::vector<Link> links_;
    std::vector<std::string> qualityNames_;
    int qualityLevel_ = 0;
    int vibrations_ = 0;
    std::function<void()> onVibrate_;
    int sdkLevel_ = 34;
    std::set<std::string, std::less<>> granted_;
    bool grantOnRequest_ = true;
    std::vector<std::string> permissionRequests_;
    int wifiSettingsOpened_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

// What the device reports about its network (a runtime service). The simulated online
// services (ad networks, Firebase, the web probe) fail their requests while it reports
// none. A run starts online; `--offline` and the scenario command `network off` turn it
// off. Nothing is ever sent: this is the device's own report, not a connection test.
class NetworkReachability {
public:
    enum class Kind : int32_t { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

    Kind kind() const { return kind_; }
    void setKind(Kind k) { kind_ = k; }
    bool online() const { return kind_ != Kind::NotReachable; }
    // On: reachable through the local network, as a desktop on Wi-Fi or a cable is.
    void setOnline(bool on) { kind_ = on ? Kind::ViaLocalAreaNetwork : Kind::NotReachable; }

    // The reachability of the running runtime's device.
    static NetworkReachability& current();

private:
    Kind kind_ = Kind::ViaLocalAreaNetwork;
};

}  // namespace engine

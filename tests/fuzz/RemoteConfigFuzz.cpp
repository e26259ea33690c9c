// The remote-configuration server's file: refused with a message or read, never a crash.
#include <string>

#include "FuzzInput.h"
#include "engine/platform/firebase/RemoteConfigServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        engine::RemoteConfigServer::parse(fuzz::text(data, size), "remote-config.json");
    } catch (const engine::RemoteConfigError&) {
    }
    return 0;
}

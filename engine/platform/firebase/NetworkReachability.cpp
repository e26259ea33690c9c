/*
 * Fetches the reachability service from whichever runtime is current at the call.
 */
#include "engine/platform/firebase/NetworkReachability.h"

#include "engine/core/Runtime.h"

namespace engine {

NetworkReachability& NetworkReachability::current() { return Runtime::current().service<NetworkReachability>(); }

}  // namespace engine

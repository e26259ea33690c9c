#pragma once

namespace engine {
// Registers the device, notification and analytics services. Safe to call more than once.
void registerPlatformTypes();
}  // namespace engine

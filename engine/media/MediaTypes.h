#pragma once

namespace engine {
// Registers animation, audio, particle, outline and UI animation components and the
// media services (listener, clip library, narrator). Safe to call more than once.
void registerMediaTypes();
}  // namespace engine

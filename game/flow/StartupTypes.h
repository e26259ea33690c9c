#pragma once

namespace game {

// Registers the start-up scenes' components: splash, loading screen, main menu and its
// settings, and the two selection screens.
void registerStartupTypes();

}  // namespace game

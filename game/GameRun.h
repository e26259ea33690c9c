#pragma once

namespace engine {
class Runtime;
}

namespace game {
// What the game keeps in force on every run of the app, whichever scene it starts in:
// each scene starts with the graphics quality the player stored. Call once for every
// new runtime, before its first scene loads.
void prepareRun(engine::Runtime& rt);
}  // namespace game

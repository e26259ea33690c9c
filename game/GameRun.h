#pragma once

namespace engine {
class Runtime;
}

namespace game {
// What the game keeps in force on every run of the app, whichever scene it starts in:
// each scene starts with the graphics quality the player stored, and the window, sound,
// mouse and keys are as the player set them. Call once for every
// new runtime, before its first scene loads.
void prepareRun(engine::Runtime& rt);
}  // namespace game

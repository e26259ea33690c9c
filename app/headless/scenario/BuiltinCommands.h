#pragma once

namespace frontend {

class ScenarioCommandTable;

// The commands the runner brings itself, one group per file.
void addRunningCommands(ScenarioCommandTable& table);   // scene, wait, frames, restart, clock
void addActingCommands(ScenarioCommandTable& table);    // press, call, set, store, type, show, hide
void addCheckingCommands(ScenarioCommandTable& table);  // expect store/field/active/usable/text/fill/…
// The syntax of the commands whose facilities come with later modules (the simulated
// services, input, teleporting, the narrator): they parse, and stop a script with "not
// available yet" until a ScenarioExtensions handler is installed.
void declareLaterCommands(ScenarioCommandTable& table);

}  // namespace frontend

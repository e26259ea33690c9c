#pragma once

namespace engine {
// Registers the 3D scene component types (mesh renderers, cameras, lights, lines,
// the render environment) and the process-wide RenderSettings. Safe to call twice.
void registerScene3dTypes();
}  // namespace engine

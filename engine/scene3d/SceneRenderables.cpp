/*
 * Keeps one list for each kind of scene component the renderer needs and forwards to it; the
 * overloads of add() and remove() pick the list by pointer type.
 */
#include "engine/scene3d/SceneRenderables.h"

#include "engine/core/Runtime.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/MeshRenderer.h"

namespace engine {

// Defined here because the header only forward-declares the component types, which are complete in
// this file.
SceneRenderables::SceneRenderables() = default;
SceneRenderables::~SceneRenderables() = default;

SceneRenderables& SceneRenderables::current() { return Runtime::current().service<SceneRenderables>(); }

// Unlike current(), this copes with having no runtime, so callers must check for null.
SceneRenderables* SceneRenderables::find() {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->findService<SceneRenderables>() : nullptr;
}

void SceneRenderables::add(MeshRenderer* r) { meshes_.add(r); }
void SceneRenderables::remove(MeshRenderer* r) { meshes_.remove(r); }
void SceneRenderables::add(LineRenderer* r) { lines_.add(r); }
void SceneRenderables::remove(LineRenderer* r) { lines_.remove(r); }
void SceneRenderables::add(Camera* c) { cameras_.add(c); }
void SceneRenderables::remove(Camera* c) { cameras_.remove(c); }
void SceneRenderables::add(Light* l) { lights_.add(l); }
void SceneRenderables::remove(Light* l) { lights_.remove(l); }

// Returned by value, so later changes to the list do not disturb a caller's loop; the raw pointers
// keep no component alive.
std::vector<MeshRenderer*> SceneRenderables::meshes() { return meshes_.live(); }
std::vector<LineRenderer*> SceneRenderables::lines() { return lines_.live(); }
std::vector<Camera*> SceneRenderables::cameras() { return cameras_.live(); }
std::vector<Light*> SceneRenderables::lights() { return lights_.live(); }

}  // namespace engine

#pragma once

#include <utility>
#include <vector>

#include "engine/scene3d/EnabledList.h"

namespace engine {

class Camera;
class Light;
class LineRenderer;
class MeshRenderer;

// What the renderer has to look at this frame (a process-wide service): the enabled
// mesh renderers, lines, cameras and lights, each in the order it was enabled.
// Components add themselves on enable and leave on disable, so a frame walks only
// what is shown instead of every component of the run.
class SceneRenderables {
public:
    SceneRenderables();
    ~SceneRenderables();

    static SceneRenderables& current();
    // Null when no runtime runs or the service was never made (at quit).
    static SceneRenderables* find();

    void add(MeshRenderer* r);
    void remove(MeshRenderer* r);
    void add(LineRenderer* r);
    void remove(LineRenderer* r);
    void add(Camera* c);
    void remove(Camera* c);
    void add(Light* l);
    void remove(Light* l);

    std::vector<MeshRenderer*> meshes();
    std::vector<LineRenderer*> lines();
    std::vector<Camera*> cameras();
    // Whether any enabled camera satisfies `pred`; no list is copied.
    template <class Pred>
    bool anyCamera(Pred&& pred) {
        return cameras_.any(std::forward<Pred>(pred));
    }
    std::vector<Light*> lights();

private:
    EnabledList<MeshRenderer> meshes_;
    EnabledList<LineRenderer> lines_;
    EnabledList<Camera> cameras_;
    EnabledList<Light> lights_;
};

}  // namespace engine

/*
 * Flattens mesh renderers into a fresh list of draw items. Each renderer on an active object fills
 * a base item, which goes out once as a primitive or serves as the template for every part of its
 * model. When an enabled animator on the object or above it is in a state that moves limbs, named
 * parts are first turned about pivots worked out per model. Those pivots are cached by the model's
 * address and not recomputed, so a model must keep its address and part layout between calls.
 */
#include "engine/render/DrawCollector.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/FigurePose.h"
#include "engine/render/ModelPartItem.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelLibrary.h"

namespace engine {

namespace {

// Moves the middle of the model's bounds across onto its origin; its ground stays put.
glm::vec3 centringOffset(const Model& model) {
    const glm::vec3 c = model.boundsCenter();
    // Bounds centred on (2, 1, -3) give (-2, 0, 3): height is left alone.
    return {-c.x, 0.0f, -c.z};
}

}  // namespace

const std::map<std::string, glm::vec3>& DrawCollector::pivotsOf(const Model& model) {
    auto it = pivots_.find(&model);
    if (it != pivots_.end()) return it->second;
    std::map<std::string, glm::vec3> pivots;
    for (const ModelPart& p : model.parts) {
        // Parts sharing a name all turn about the pivot of the first; unnamed parts are not posed
        // and need none.
        if (p.name.empty() || pivots.count(p.name)) continue;
        const float half = p.size.y * 0.5f;
        // An arm at y 1.2 that is 0.6 tall turns about y 1.5; a head at 1.7 that is 0.3 tall turns
        // about 1.55.
        pivots[p.name] = p.position + glm::vec3(0.0f, p.name == "Head" ? -half : half, 0.0f);
    }
    // Map nodes do not move, so the returned reference survives later insertions.
    return pivots_.emplace(&model, std::move(pivots)).first->second;
}

void DrawCollector::collect(const std::vector<MeshRenderer*>& renderers, std::vector<DrawItem>& out) {
    out.clear();
    out.reserve(renderers.size() * 2);
    for (const MeshRenderer* r : renderers) {
        const GameObject* o = r->gameObject();
        if (!o || !o->activeInHierarchy()) continue;
        const glm::mat4 world = o->transform().localToWorld();
        DrawItem base;
        base.color = r->color;
        base.emission = glm::vec3(r->emission);
        base.pattern = r->pattern;
        base.uvScale = r->textureScale;
        base.uvOffset = r->textureOffset;
        base.castShadows = r->castShadows;
        base.layer = o->layer();

        const Model* model = nullptr;
        if (!r->model.empty()) {
            model = ModelLibrary::instance().find(r->model);
            // The insert succeeds only the first time a name is missing, which keeps the warning
            // from repeating every frame.
            if (!model && warned_.insert(r->model).second) {
                log::warn("'{}' shows model '{}', which the model library does not have; drawn as a box", o->path(),
                          r->model);
            }
        }
        if (!model) {
            base.mesh = r->model.empty() ? r->primitive : PrimitiveKind::Box;
            base.world = world;
            base.center = glm::vec3(world[3]);
            // Every primitive fits its unit cube: half the cube's diagonal bounds it.
            base.radius = 0.8661f * maxAbsScale(world);
            base.mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
            out.push_back(base);
            continue;
        }
        // The shift is multiplied in on the right, so it happens in the model's own units, before
        // the object's scale and rotation.
        const glm::mat4 placed = r->centred ? world * glm::translate(glm::mat4(1.0f), centringOffset(*model)) : world;
        const Animator* animator = o->getComponentInParent<Animator>();
        const std::string* state = animator && animator->isActiveAndEnabled() ? &animator->currentStateName() : nullptr;
        const bool posed = state && stateMovesLimbs(*state);
        const auto* pivots = posed ? &pivotsOf(*model) : nullptr;
        for (const ModelPart& p : model->parts) {
            glm::mat4 local = modelPartMatrix(p);
            if (posed && !p.name.empty()) {
                const glm::quat turn = limbRotation(*state, p.name, animator->stateTime());
                if (turn != glm::quat(1, 0, 0, 0)) {
                    // This lookup cannot miss, because pivotsOf stores an entry for every
                    // non-empty part name.
                    const glm::vec3 pivot = pivots->at(p.name);
                    // Read right to left: place the part, bring the pivot to the origin, turn, and
                    // move it back.
                    local = glm::translate(glm::mat4(1.0f), pivot) * glm::mat4_cast(turn) *
                            glm::translate(glm::mat4(1.0f), -pivot) * local;
                }
            }
            out.push_back(modelPartItem(base, p, placed * local, r->repaints(), r->textureScale));
        }
    }
}

}  // namespace engine

/*
 * Rebuilds the frame's draw list from the renderers whose object is active. Each renderer first
 * fills a base item with its own look; that item goes out once for a primitive, or is copied and
 * adjusted for each part of a model. When an active animator is in a limb-moving state, FigurePose
 * supplies a turn for each named part, applied about a pivot cached per model. The pivot cache and
 * the set of warned names last between calls, while the output vector is emptied at the start of
 * each one.
 */
#include "engine/render/DrawCollector.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/media/Animator.h"
#include "engine/render/FigurePose.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ModelLibrary.h"

namespace engine {

namespace {

// The first three columns are where the unit axes land, so the longest of them is the largest
// stretch along an axis.
float maxAbsScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// The calls read in reverse for a vertex: it is scaled first, then rotated, then moved into place
// in the model.
glm::mat4 partMatrix(const ModelPart& p) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p.position);
    m *= glm::mat4_cast(Transform::fromEuler(p.rotation));
    return glm::scale(m, p.size);
}

}  // namespace

const std::map<std::string, glm::vec3>& DrawCollector::pivotsOf(const Model& model) {
    // The key is the model's address and an entry is never refreshed, so a model has to keep its
    // address and its parts for as long as this collector is used.
    auto it = pivots_.find(&model);
    if (it != pivots_.end()) return it->second;
    std::map<std::string, glm::vec3> pivots;
    for (const ModelPart& p : model.parts) {
        // When several parts share a name, the first one sets the pivot for all of them, so they
        // turn together as one limb.
        if (p.name.empty() || pivots.count(p.name)) continue;
        const float half = p.size.y * 0.5f;
        // A limb centred at y 1.2 with a height of 0.6 turns at y 1.5, while a "Head" of the same
        // size and place turns at 0.9.
        pivots[p.name] = p.position + glm::vec3(0.0f, p.name == "Head" ? -half : half, 0.0f);
    }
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
            // insert reports true only for a name not yet in the set, which is what limits the
            // warning to one per name.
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
            // The determinant is negative when an odd number of axes is flipped: scale (-1, 1, 1)
            // mirrors, (-1, -1, 1) is just a half turn.
            base.mirrored = glm::determinant(glm::mat3(world)) < 0.0f;
            out.push_back(base);
            continue;
        }
        const Animator* animator = o->getComponentInParent<Animator>();
        const std::string* state = animator && animator->isActiveAndEnabled() ? &animator->currentStateName() : nullptr;
        const bool posed = state && stateMovesLimbs(*state);
        const auto* pivots = posed ? &pivotsOf(*model) : nullptr;
        for (const ModelPart& p : model->parts) {
            DrawItem item = base;
            item.mesh = p.shape;
            glm::mat4 local = partMatrix(p);
            if (posed && !p.name.empty()) {
                const glm::quat turn = limbRotation(*state, p.name, animator->stateTime());
                if (turn != glm::quat(1, 0, 0, 0)) {
                    const glm::vec3 pivot = pivots->at(p.name);
                    // Moves the pivot to the origin, turns, and moves back, so the joint stays put
                    // while the rest of the limb swings. It multiplies from the left of the part's
                    // own matrix because the pivot is given in model space.
                    local = glm::translate(glm::mat4(1.0f), pivot) * glm::mat4_cast(turn) *
                            glm::translate(glm::mat4(1.0f), -pivot) * local;
                }
            }
            item.world = world * local;
            // A part keeps the renderer's colour only if it is painted and the renderer repaints.
            // Otherwise it shows its own, with the alphas multiplied (0.5 and 0.5 give 0.25), so
            // fading the renderer still fades the whole model.
            if (!p.paint || !r->repaints()) item.color = glm::vec4(glm::vec3(p.color), p.color.a * r->color.a);
            item.emission = glm::vec3(p.emission) + (p.paint ? base.emission : glm::vec3(0.0f));
            // A part's own markings win; a painted part without any takes the renderer's.
            if (p.pattern != SurfacePattern::None) {
                item.pattern = p.pattern;
                item.uvScale = p.textureScale * r->textureScale;
            } else if (!p.paint) {
                item.pattern = SurfacePattern::None;
            }
            item.center = glm::vec3(item.world[3]);
            item.radius = 0.8661f * maxAbsScale(item.world);
            item.mirrored = glm::determinant(glm::mat3(item.world)) < 0.0f;
            out.push_back(item);
        }
    }
}

}  // namespace engine

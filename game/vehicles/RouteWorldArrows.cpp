/*
 * Turns the points of a minimap route into a row of ground tiles and a matching line, and scrolls
 * the tiles' texture. A redraw signal from the route runs RefreshLine, which builds the strip with
 * stripFor, hands it to layTiles and then gives it to the line. The per-frame update does not
 * rebuild anything: it matches visibility to the route and moves one shared texture offset. awake
 * has to run before onEnable, because it finds the route that onEnable subscribes to.
 */
#include "game/vehicles/RouteWorldArrows.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/world/minimap/MinimapRoute.h"

namespace game {

std::vector<glm::vec3> RouteWorldArrows::stripFor(const std::vector<glm::vec3>& routePoints) const {
    std::vector<glm::vec3> out;
    if (routePoints.size() < 2) return out;
    out.reserve(routePoints.size());
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (glm::vec3 p : routePoints) {
        // With the defaults the ray starts 10 above the point and is 100 long, so it finds ground
        // from 10 above to 90 below. A mask of -1 becomes all bits set, which is every layer. On a
        // miss the point keeps the route's own height.
        if (projectToGround) {
            // Triggers are skipped so a zone over the road does not lift the strip into the air.
            const auto hit = engine::Physics::raycast(p + up * rayStartHeight, -up, rayMaxDistance,
                                                      static_cast<uint32_t>(groundMask), engine::QueryTriggers::Ignore);
            if (hit) p = hit->point;
        }
        // The lift applies whether or not ground was found: a hit at height 2 gives a strip point
        // at 2.15 with the default offset.
        out.push_back(p + up * arrowHeightOffset);
    }
    return out;
}

int RouteWorldArrows::linePoints() const {
    const engine::LineRenderer* line = groundLine.get();
    return line ? line->positionCount() : 0;
}

void RouteWorldArrows::awake() {
    // References that were already assigned are kept; the lookup on this object and the new child
    // only fill the gaps.
    if (!routes) routes.reset(gameObject()->getComponent<engine::MinimapRoute>());
    if (!groundLine) {
        engine::GameObject* child = engine::GameObject::create("World Route Arrows", gameObject());
        groundLine.reset(child->addComponent<engine::LineRenderer>());
    }
    groundLine->useWorldSpace = true;
    groundLine->color = arrowMaterial;
    groundLine->width = std::max(lineWidth, 0.01f);
    // The tiles hang under the line's object, so they need groundLine to be settled first. Until
    // this holder exists, layTiles returns without doing anything.
    tiles_ = engine::GameObject::create("Tiles", groundLine->gameObject());
}

// Tiles are pooled: the row grows to the longest strip seen and spare tiles are switched off, not
// destroyed. Five points need four tiles; a following strip of three points uses two and hides the
// other two. An empty strip hides them all.
void RouteWorldArrows::layTiles(const std::vector<glm::vec3>& strip) {
    engine::GameObject* tiles = tiles_.get();
    if (!tiles) return;
    const size_t segments = strip.size() < 2 ? 0 : strip.size() - 1;
    while (tiles->childCount() < segments) {
        engine::GameObject* tile = engine::GameObject::create("Tile", tiles);
        auto* r = tile->addComponent<engine::MeshRenderer>();
        r->primitive = engine::PrimitiveKind::Plane;
        r->pattern = engine::SurfacePattern::Arrows;
        r->castShadows = false;
    }
    for (size_t i = 0; i < tiles->childCount(); ++i) {
        engine::GameObject* tile = tiles->child(i);
        const bool used = i < segments;
        tile->setActive(used);
        if (!used) continue;
        const glm::vec3 a = strip[i], b = strip[i + 1];
        const glm::vec3 d = b - a;
        const float length = glm::length(d);
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        // Negated so that a climbing segment gets a negative pitch: d = (0, 3, 4) has flat 4, yaw
        // 0 and pitch about -36.9 degrees. The floor on flat keeps the second argument positive
        // for vertical or coincident points.
        const float pitch = -glm::degrees(std::atan2(d.y, std::max(flat, 1e-4f)));
        // The tile is centred on the segment's midpoint and stretched along its local Z by the
        // full length, so neighbouring tiles meet at the shared strip point.
        tile->transform().setPosition((a + b) * 0.5f);
        tile->transform().setEulerAngles({pitch, yaw, 0.0f});
        tile->transform().setLocalScale({std::max(lineWidth, 0.01f), 1.0f, std::max(length, 0.01f)});
        auto* r = tile->getComponent<engine::MeshRenderer>();
        r->color = tint;
        r->emission = arrowMaterial * 0.6f;
        // Repeats grow with length so arrows keep their size from tile to tile: a length of 8 at
        // 0.25 per unit gives 8 repeats. A short tile still gets one whole repeat.
        r->textureScale = {1.0f, std::max(1.0f, length * repeatsPerUnit * 4.0f)};
    }
}

void RouteWorldArrows::onEnable() {
    if (engine::MinimapRoute* r = routes.get()) {
        r->routesRedrawn.subscribe(this, &RouteWorldArrows::RefreshLine);
        // Remembers which route was subscribed to, because routes is an exposed field and may
        // point elsewhere by the time onDisable has to unsubscribe.
        listening_.reset(r);
    }
}

void RouteWorldArrows::onDisable() {
    if (engine::MinimapRoute* r = listening_.get()) r->routesRedrawn.unsubscribe(this, &RouteWorldArrows::RefreshLine);
    listening_.reset();
}

void RouteWorldArrows::update() {
    engine::LineRenderer* line = groundLine.get();
    if (!line) return;
    const engine::MinimapRoute* r = routes.get();
    const bool show = r && r->isShowing();
    if (line->enabled() != show) line->setEnabled(show);
    // Only the holder is switched, so the used and spare states that layTiles set on the single
    // tiles survive hiding and showing.
    if (engine::GameObject* tiles = tiles_.get(); tiles && tiles->activeSelf() != show) tiles->setActive(show);
    // Scrolling pauses while hidden; offset_ keeps its value and continues from there.
    if (!show) return;
    float next = offset_ - scrollSpeed * engine::Time::deltaTime();
    // Wraps into one texture period, also for negative values: 0.01 minus a step of 0.03 is -0.02,
    // whose floor is -1, giving 0.98. The clamp then bounds any rounding at the edges.
    next -= std::floor(next);
    offset_ = std::clamp(next, 0.0f, 1.0f);
    if (engine::GameObject* tiles = tiles_.get()) {
        for (const auto& tile : tiles->children()) {
            if (auto* r = tile->getComponent<engine::MeshRenderer>()) r->textureOffset = {0.0f, offset_};
        }
    }
}

void RouteWorldArrows::RefreshLine() {
    engine::LineRenderer* line = groundLine.get();
    if (!line) return;
    const engine::MinimapRoute* r = routes.get();
    std::vector<glm::vec3> strip = r && r->isShowing() ? stripFor(r->points()) : std::vector<glm::vec3>{};
    // Must come before setPositions, which is handed the strip by move and may leave it empty. A
    // hidden route produces an empty strip, clearing both the tiles and the line.
    layTiles(strip);
    line->setPositions(std::move(strip));
    line->width = std::max(lineWidth, 0.01f);
}

// The offset and the point count are exposed for reading only, since both are results of the
// strip's own work.
void RouteWorldArrows::reflect(engine::TypeBuilder<RouteWorldArrows>& b) {
    b.field("routes", &RouteWorldArrows::routes)
        .field("groundLine", &RouteWorldArrows::groundLine)
        .field("arrowMaterial", &RouteWorldArrows::arrowMaterial)
        .field("lineWidth", &RouteWorldArrows::lineWidth)
        .field("repeatsPerUnit", &RouteWorldArrows::repeatsPerUnit)
        .field("tint", &RouteWorldArrows::tint)
        .field("scrollSpeed", &RouteWorldArrows::scrollSpeed)
        .field("projectToGround", &RouteWorldArrows::projectToGround)
        .field("groundMask", &RouteWorldArrows::groundMask)
        .field("rayStartHeight", &RouteWorldArrows::rayStartHeight)
        .field("rayMaxDistance", &RouteWorldArrows::rayMaxDistance)
        .field("arrowHeightOffset", &RouteWorldArrows::arrowHeightOffset)
        .readOnly("textureOffset", &RouteWorldArrows::textureOffset)
        .readOnly("linePoints", &RouteWorldArrows::linePoints)
        .op("RefreshLine", &RouteWorldArrows::RefreshLine);
}

}  // namespace game

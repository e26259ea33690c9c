/*
 * Draws the minimap's route in the world as a line on the ground with scrolling arrow tiles over
 * it. When the route is redrawn, RefreshLine turns its points into strip_, and layFromStart cuts
 * that strip a little ahead of the route's start and hands the result to the tiles and the line.
 * Between redraws, update repeats only the cut as the start moves, so strip_ has to stay whole.
 * awake finds or creates the parts the other methods use, and has to run before onEnable can
 * subscribe to the route.
 */
#include "game/vehicles/RouteWorldArrows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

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
        if (projectToGround) {
            // Triggers are skipped so a zone over the road does not lift the strip into the air.
            const auto hit = engine::Physics::raycast(p + up * rayStartHeight, -up, rayMaxDistance,
                                                      static_cast<uint32_t>(groundMask), engine::QueryTriggers::Ignore);
            // A miss keeps the route's own height. The offset is added either way: ground hit at
            // height 3 with an arrowHeightOffset of 0.2 puts the point at 3.2.
            if (hit) p = hit->point;
        }
        out.push_back(p + up * arrowHeightOffset);
    }
    return out;
}

namespace {

// Where a point moves before the strip is drawn again from it.
constexpr float kRedrawStep = 0.25f;

glm::vec2 seenFromAbove(const glm::vec3& p) { return {p.x, p.z}; }

}  // namespace

std::vector<glm::vec3> RouteWorldArrows::aheadOf(const std::vector<glm::vec3>& strip, const glm::vec3& from,
                                                 float lead) {
    if (strip.size() < 2) return {};
    const size_t segments = strip.size() - 1;
    std::vector<float> along(segments), distance(segments);
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < segments; ++i) {
        const glm::vec2 a = seenFromAbove(strip[i]), d = seenFromAbove(strip[i + 1]) - a;
        const float length2 = glm::dot(d, d);
        // How far along the leg, from 0 to 1, the point closest to `from` lies. A leg with almost
        // no length seen from above, such as a vertical one, gets 0 instead of a division by zero.
        along[i] = length2 > 1e-8f ? std::clamp(glm::dot(seenFromAbove(from) - a, d) / length2, 0.0f, 1.0f) : 0.0f;
        distance[i] = glm::length(a + d * along[i] - seenFromAbove(from));
        nearest = std::min(nearest, distance[i]);
    }
    // The nearest leg, or a later one that `from` stands alongside (not merely near its
    // end, as at a corner) nearly as near.
    size_t segment = 0;
    // Searching from the end lets the later leg win where the route passes the same place twice or
    // two legs meet at a corner. The exact comparison is sound because `nearest` is a copy of one
    // of these distances.
    for (size_t i = segments; i-- > 0;) {
        const bool alongside = along[i] > 1e-4f && along[i] < 1.0f - 1e-4f;
        if (distance[i] == nearest || (alongside && distance[i] <= nearest + kOnRoute)) {
            segment = i;
            break;
        }
    }
    float t = along[segment];
    float left = std::max(lead, 0.0f);
    // Walks `lead` units on from that place, now by true length including slopes. With two legs of
    // 10, a start at t = 0.4 and a lead of 8, the first leg uses up 6, and the remaining 2 give t
    // = 0.2 on the second.
    for (; segment < segments; ++segment, t = 0.0f) {
        const float length = glm::distance(strip[segment], strip[segment + 1]);
        const float rest = length * (1.0f - t);
        if (rest >= left) {
            if (length > 0.0f) t += left / length;
            break;
        }
        left -= rest;
    }
    // The lead reaches past the end of the route, so there is nothing left to draw.
    if (segment >= segments) return {};
    std::vector<glm::vec3> out;
    out.reserve(segments - segment + 1);
    out.push_back(glm::mix(strip[segment], strip[segment + 1], t));
    out.insert(out.end(), strip.begin() + static_cast<std::ptrdiff_t>(segment) + 1, strip.end());
    return out;
}

const engine::GameObject* RouteWorldArrows::routeStart() const {
    const engine::MinimapRoute* r = routes.get();
    return r ? r->start.get() : nullptr;
}

void RouteWorldArrows::layFromStart() {
    engine::LineRenderer* line = groundLine.get();
    if (!line) return;
    const engine::GameObject* start = routeStart();
    // A copy is cut, so the next cut can start from the full strip again. Without a start or a
    // positive lead the whole strip is laid.
    std::vector<glm::vec3> strip = strip_;
    if (leadDistance > 0.0f && start) {
        laidFrom_ = start->transform().position();
        strip = aheadOf(strip_, laidFrom_, leadDistance);
    }
    // The tiles have to be laid first, as the next line moves the strip away.
    layTiles(strip);
    line->setPositions(std::move(strip));
}

int RouteWorldArrows::linePoints() const {
    const engine::LineRenderer* line = groundLine.get();
    return line ? line->positionCount() : 0;
}

void RouteWorldArrows::awake() {
    // References that are already set are kept; the lookup and the new child object fill in only
    // for missing ones.
    if (!routes) routes.reset(gameObject()->getComponent<engine::MinimapRoute>());
    if (!groundLine) {
        engine::GameObject* child = engine::GameObject::create("World Route Arrows", gameObject());
        groundLine.reset(child->addComponent<engine::LineRenderer>());
    }
    groundLine->useWorldSpace = true;
    groundLine->color = arrowMaterial;
    groundLine->width = std::max(lineWidth, 0.01f);
    tiles_ = engine::GameObject::create("Tiles", groundLine->gameObject());
}

void RouteWorldArrows::layTiles(const std::vector<glm::vec3>& strip) {
    engine::GameObject* tiles = tiles_.get();
    if (!tiles) return;
    // One tile per leg. The explicit 0 keeps size() - 1 from wrapping round on an empty strip.
    const size_t segments = strip.size() < 2 ? 0 : strip.size() - 1;
    // Tiles are reused and never removed: after a strip of 5 points, one of 3 uses two tiles and
    // switches the other two off.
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
        // Yaw turns the tile's z axis along the leg, so a leg toward +x gets 90 degrees. Pitch is
        // negated because a positive turn about x tips that axis down: a leg rising 1 over 1 gets
        // -45.
        const float pitch = -glm::degrees(std::atan2(d.y, std::max(flat, 1e-4f)));
        tile->transform().setPosition((a + b) * 0.5f);
        tile->transform().setEulerAngles({pitch, yaw, 0.0f});
        tile->transform().setLocalScale({std::max(lineWidth, 0.01f), 1.0f, std::max(length, 0.01f)});
        auto* r = tile->getComponent<engine::MeshRenderer>();
        r->color = tint;
        r->emission = arrowMaterial * 0.6f;
        // Repeats grow with the leg's length, so arrows keep their size on long and short legs,
        // except where the minimum of 1 applies.
        r->textureScale = {1.0f, std::max(1.0f, length * repeatsPerUnit * 4.0f)};
    }
}

void RouteWorldArrows::onEnable() {
    if (engine::MinimapRoute* r = routes.get()) {
        r->routesRedrawn.subscribe(this, &RouteWorldArrows::RefreshLine);
        // Remembers which route was subscribed to, so onDisable leaves that same one even if
        // `routes` has been changed since.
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
    if (engine::GameObject* tiles = tiles_.get(); tiles && tiles->activeSelf() != show) tiles->setActive(show);
    if (!show) return;
    // Measured from above, so a change in height alone does not cause a new cut.
    if (const engine::GameObject* start = routeStart(); start && leadDistance > 0.0f &&
        glm::distance(seenFromAbove(start->transform().position()), seenFromAbove(laidFrom_)) > kRedrawStep) {
        layFromStart();
    }
    float next = offset_ - scrollSpeed * engine::Time::deltaTime();
    // Wraps the offset into one pattern length: 0.1 less a step of 0.2 is -0.1, which becomes 0.9.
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
    // A hidden route gives an empty strip, which clears the line and switches the tiles off.
    strip_ = r && r->isShowing() ? stripFor(r->points()) : std::vector<glm::vec3>{};
    line->width = std::max(lineWidth, 0.01f);
    layFromStart();
}

void RouteWorldArrows::reflect(engine::TypeBuilder<RouteWorldArrows>& b) {
    // Values used in stripFor, such as arrowHeightOffset, show after the next RefreshLine, while
    // scrollSpeed acts on the next update of a showing route.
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
        .field("leadDistance", &RouteWorldArrows::leadDistance)
        .readOnly("textureOffset", &RouteWorldArrows::textureOffset)
        .readOnly("linePoints", &RouteWorldArrows::linePoints)
        .op("RefreshLine", &RouteWorldArrows::RefreshLine);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/TypeDesc.h"

namespace engine {
class GameObject;
class LineRenderer;
class MinimapRoute;
}  // namespace engine

namespace game {

// Lays the minimap's current route on the ground of the world as a strip of arrows
// that crawl toward the destination. The strip is rebuilt whenever the route says it
// was redrawn, and is shown exactly while the route is. The line holds the strip's
// points; each of its segments is also laid flat on the ground as a tile of the arrow
// pattern, whose texture offset is what crawls.
//
// With a `leadDistance`, the strip begins that far ahead of where the route's start
// (the player or the vehicle) is now, not at the place the route was computed from:
// the route is computed again only once the start strays from it, so otherwise the
// strip would trail behind under the camera, and its first leg may run back to an
// intersection the start has already passed.
class RouteWorldArrows : public engine::Component {
public:
    engine::Ref<engine::MinimapRoute> routes;
    engine::Ref<engine::LineRenderer> groundLine;
    engine::Color arrowMaterial{1.0f, 0.8f, 0.1f, 0.9f};  // the strip's colour
    float lineWidth = 0.5f;
    float repeatsPerUnit = 0.25f;
    engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    float scrollSpeed = 1.5f;
    bool projectToGround = true;
    int32_t groundMask = -1;
    float rayStartHeight = 10.0f;
    float rayMaxDistance = 100.0f;
    float arrowHeightOffset = 0.15f;
    float leadDistance = 0.0f;

    // The strip's points for a route: nothing for fewer than two points, otherwise
    // each point dropped onto the ground (when asked and found) and lifted a little.
    std::vector<glm::vec3> stripFor(const std::vector<glm::vec3>& routePoints) const;
    // The part of `strip` from `lead` metres (along it) beyond the place of `from` on it:
    // the point of the strip nearest to `from`, seen from above, or the foot of `from` on
    // a later leg it stands alongside that is nearly as near (within `kOnRoute`), so a leg
    // that doubles back is passed over. Nothing when the strip ends sooner.
    static std::vector<glm::vec3> aheadOf(const std::vector<glm::vec3>& strip, const glm::vec3& from, float lead);
    static constexpr float kOnRoute = 5.0f;
    float textureOffset() const { return offset_; }
    // Points of the strip as drawn now.
    int linePoints() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void RefreshLine();

    static void reflect(engine::TypeBuilder<RouteWorldArrows>& b);

private:
    void layTiles(const std::vector<glm::vec3>& strip);
    // Draws the strip as seen from the route's start where it is now.
    void layFromStart();
    const engine::GameObject* routeStart() const;

    engine::Ref<engine::MinimapRoute> listening_;
    engine::ObjRef tiles_;
    float offset_ = 0.0f;
    std::vector<glm::vec3> strip_;  // the whole route's strip, on the ground
    glm::vec3 laidFrom_{0.0f};      // where the start was when the strip was last drawn
};

}  // namespace game

#include "game/autoplay/RoadApproach.h"

#include <algorithm>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/MathHelpers.h"

namespace game {

namespace {

constexpr float kSame = 0.5f;  // m: junction positions that match

bool same(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z)) < kSame;
}

struct Exit {
    glm::vec3 point;
    std::optional<glm::vec3> otherEnd;  // the street's far junction
};

// The point nearest `p` of the streets that meet at `junction`.
std::optional<Exit> nearestAt(const glm::vec3& junction, const glm::vec3& p,
                              const std::vector<RoadApproach::Segment>& roads) {
    std::optional<Exit> best;
    float bestDistance = 0.0f;
    for (const RoadApproach::Segment& s : roads) {
        const bool atFirst = same(s.first, junction), atSecond = same(s.second, junction);
        if (!atFirst && !atSecond) continue;
        const glm::vec3 q = RoadApproach::nearestOnSegment(s, p);
        const float d = engine::flatDistance(q, p);
        if (!best || d < bestDistance) {
            bestDistance = d;
            best = Exit{q, atFirst ? s.second : s.first};
        }
    }
    return best;
}

}  // namespace

glm::vec3 RoadApproach::nearestOnSegment(const Segment& s, const glm::vec3& p, float* along) {
    const glm::vec2 a(s.first.x, s.first.z), b(s.second.x, s.second.z), q(p.x, p.z);
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 1e-6f ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    if (along) *along = t;
    const glm::vec2 r = a + ab * t;
    return {r.x, s.first.y + (s.second.y - s.first.y) * t, r.y};
}

std::vector<glm::vec3> RoadApproach::shape(const std::vector<glm::vec3>& route, const std::vector<Segment>& roads) {
    if (route.size() < 3) return route.size() == 2 ? std::vector<glm::vec3>{route.back()} : route;
    const glm::vec3 start = route.front(), destination = route.back();
    std::vector<glm::vec3> junctions(route.begin() + 1, route.end() - 1);

    // Turning off: when the street nearest the destination is the one the route
    // arrives by, the last junction is not driven to at all.
    std::vector<glm::vec3> tail;
    if (auto off = nearestAt(junctions.back(), destination, roads)) {
        if (junctions.size() >= 2 && off->otherEnd && same(*off->otherEnd, junctions[junctions.size() - 2])) {
            junctions.pop_back();
        }
        tail.push_back(off->point);
    }
    // Setting out: the same at the first junction, for the street nearest the start.
    std::vector<glm::vec3> head;
    if (!junctions.empty()) {
        if (auto on = nearestAt(junctions.front(), start, roads)) {
            if (junctions.size() >= 2 && on->otherEnd && same(*on->otherEnd, junctions[1])) {
                junctions.erase(junctions.begin());
            }
            head.push_back(on->point);
        }
    }
    std::vector<glm::vec3> path = head;
    path.insert(path.end(), junctions.begin(), junctions.end());
    path.insert(path.end(), tail.begin(), tail.end());
    path.push_back(destination);
    // Points that coincide (a junction that is itself the nearest point) are driven once.
    path.erase(std::unique(path.begin(), path.end(), same), path.end());
    return path;
}

}  // namespace game

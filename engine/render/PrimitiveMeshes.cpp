#include "engine/render/PrimitiveMeshes.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Points around a round shape and rings pole to pole on a sphere: low-poly, as the
// models are; coarser still for shapes drawn too small for the difference to show.
struct Roundness {
    int segments;
    int rings;
};

Roundness roundnessOf(ShapeDetail detail) { return detail == ShapeDetail::Coarse ? Roundness{8, 4} : Roundness{14, 8}; }

uint32_t addVertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.vertices.push_back({p, n, uv});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Adds a triangle wound so that it faces along `outward`, whichever order the corners
// came in; the generators below then need not track winding by hand.
void addTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward) {
    const glm::vec3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
    if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat quad p0 p1 p2 p3 (in order around its edge) facing `n`.
void addQuad(MeshData& m, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec3 n) {
    const uint32_t a = addVertex(m, p0, n, {0, 0});
    const uint32_t b = addVertex(m, p1, n, {1, 0});
    const uint32_t c = addVertex(m, p2, n, {1, 1});
    const uint32_t d = addVertex(m, p3, n, {0, 1});
    addTriangle(m, a, b, c, n);
    addTriangle(m, a, c, d, n);
}

MeshData box() {
    MeshData m;
    const float h = 0.5f;
    // Each face: its normal and two in-plane axes; uv runs along them.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        const glm::vec3 n = f[0], u = f[1], v = f[2];
        const glm::vec3 c = n * h;
        addQuad(m, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
    }
    return m;
}

MeshData plane() {
    MeshData m;
    addQuad(m, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0});
    return m;
}

// The unit cube cut diagonally: full bottom, full back wall at +Z, a slope from the
// top of that wall down to the front bottom edge.
MeshData wedge() {
    MeshData m;
    const float h = 0.5f;
    const glm::vec3 bl{-h, -h, -h}, br{h, -h, -h}, blb{-h, -h, h}, brb{h, -h, h}, tl{-h, h, h}, tr{h, h, h};
    addQuad(m, bl, br, brb, blb, {0, -1, 0});
    addQuad(m, blb, brb, tr, tl, {0, 0, 1});
    addQuad(m, bl, br, tr, tl, glm::normalize(glm::vec3(0, 1, -1)));
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 n{side, 0, 0};
        const glm::vec3 a = side < 0 ? bl : br, b = side < 0 ? blb : brb, c = side < 0 ? tl : tr;
        const uint32_t ia = addVertex(m, a, n, {0, 0});
        const uint32_t ib = addVertex(m, b, n, {1, 0});
        const uint32_t ic = addVertex(m, c, n, {1, 1});
        addTriangle(m, ia, ib, ic, n);
    }
    return m;
}

MeshData cylinder(Roundness k) {
    MeshData m;
    const float r = 0.5f, h = 0.5f;
    const auto dir = [&](int i) {
        const float a = glm::two_pi<float>() * float(i) / float(k.segments);
        return glm::vec3{std::cos(a), 0, std::sin(a)};
    };
    for (int i = 0; i < k.segments; ++i) {
        const glm::vec3 d0 = dir(i), d1 = dir(i + 1);
        const float u0 = float(i) / float(k.segments), u1 = float(i + 1) / float(k.segments);
        const uint32_t b0 = addVertex(m, d0 * r + glm::vec3(0, -h, 0), d0, {u0, 0});
        const uint32_t b1 = addVertex(m, d1 * r + glm::vec3(0, -h, 0), d1, {u1, 0});
        const uint32_t t1 = addVertex(m, d1 * r + glm::vec3(0, h, 0), d1, {u1, 1});
        const uint32_t t0 = addVertex(m, d0 * r + glm::vec3(0, h, 0), d0, {u0, 1});
        const glm::vec3 out = glm::normalize(d0 + d1);
        addTriangle(m, b0, b1, t1, out);
        addTriangle(m, b0, t1, t0, out);
    }
    // Each cap a fan round its centre, its rim points shared by neighbouring
    // triangles: a software renderer shades each point once, not once per triangle.
    for (float y : {-h, h}) {
        const glm::vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
        const uint32_t c = addVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
        const uint32_t rim = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i < k.segments; ++i) {
            const glm::vec3 d = dir(i);
            addVertex(m, d * r + glm::vec3(0, y, 0), n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
        }
        for (int i = 0; i < k.segments; ++i) {
            addTriangle(m, c, rim + uint32_t(i), rim + uint32_t((i + 1) % k.segments), n);
        }
    }
    return m;
}

// An ellipsoid band: rings of points (radius `rxz` around Y, height `ry`) whose
// normals are those of the ellipsoid, centred at `centerY`. `lat0..lat1` are
// latitudes in radians (-pi/2 south pole … pi/2 north pole).
void addEllipsoidBand(MeshData& m, Roundness k, float rxz, float ry, float centerY, float lat0, float lat1, int rings,
                      float v0, float v1) {
    const int segments = k.segments;
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j <= rings; ++j) {
        const float lat = lat0 + (lat1 - lat0) * float(j) / float(rings);
        for (int i = 0; i <= segments; ++i) {
            const float lon = glm::two_pi<float>() * float(i) / segments;
            // At a pole every point of the ring must be the very same point, or the
            // fan around it gets sliver triangles instead of none.
            float ring = std::cos(lat);
            if (std::abs(ring) < 1e-6f) ring = 0.0f;
            const glm::vec3 unit{ring * std::cos(lon), std::sin(lat), ring * std::sin(lon)};
            const glm::vec3 p{unit.x * rxz, unit.y * ry + centerY, unit.z * rxz};
            glm::vec3 n{unit.x / rxz, unit.y / ry, unit.z / rxz};
            n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
            addVertex(m, p, n, {float(i) / segments, v0 + (v1 - v0) * float(j) / float(rings)});
        }
    }
    const uint32_t stride = uint32_t(segments) + 1;
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = first + uint32_t(j) * stride + uint32_t(i);
            const uint32_t b = a + 1, c = a + stride + 1, d = a + stride;
            const glm::vec3 out = m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal + m.vertices[d].normal;
            // At a pole two corners coincide; that triangle has no area and is left out.
            const auto area = [&](uint32_t x, uint32_t y, uint32_t z) {
                return glm::length(glm::cross(m.vertices[y].position - m.vertices[x].position,
                                              m.vertices[z].position - m.vertices[x].position));
            };
            if (area(a, b, c) > 1e-9f) addTriangle(m, a, b, c, out);
            if (area(a, c, d) > 1e-9f) addTriangle(m, a, c, d, out);
        }
    }
}

MeshData sphere(Roundness k) {
    MeshData m;
    addEllipsoidBand(m, k, 0.5f, 0.5f, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), k.rings, 0.0f, 1.0f);
    return m;
}

// Inside the unit cube: a straight middle from y = -0.25 to 0.25 between two domes a
// quarter high, so the ends stay round however the object is stretched lengthwise.
MeshData capsule(Roundness k) {
    MeshData m;
    const float r = 0.5f, dome = 0.25f;
    addEllipsoidBand(m, k, r, dome, 0.25f, 0.0f, glm::half_pi<float>(), k.rings / 2, 0.75f, 1.0f);
    addEllipsoidBand(m, k, r, dome, -0.25f, -glm::half_pi<float>(), 0.0f, k.rings / 2, 0.0f, 0.25f);
    for (int i = 0; i < k.segments; ++i) {
        const float a0 = glm::two_pi<float>() * float(i) / float(k.segments);
        const float a1 = glm::two_pi<float>() * float(i + 1) / float(k.segments);
        const glm::vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        const float u0 = float(i) / float(k.segments), u1 = float(i + 1) / float(k.segments);
        const uint32_t b0 = addVertex(m, d0 * r + glm::vec3(0, -0.25f, 0), d0, {u0, 0.25f});
        const uint32_t b1 = addVertex(m, d1 * r + glm::vec3(0, -0.25f, 0), d1, {u1, 0.25f});
        const uint32_t t1 = addVertex(m, d1 * r + glm::vec3(0, 0.25f, 0), d1, {u1, 0.75f});
        const uint32_t t0 = addVertex(m, d0 * r + glm::vec3(0, 0.25f, 0), d0, {u0, 0.75f});
        const glm::vec3 out = glm::normalize(d0 + d1);
        addTriangle(m, b0, b1, t1, out);
        addTriangle(m, b0, t1, t0, out);
    }
    return m;
}

}  // namespace

MeshData makePrimitiveMesh(PrimitiveKind kind, ShapeDetail detail) {
    const Roundness k = roundnessOf(detail);
    switch (kind) {
        case PrimitiveKind::Box: return box();
        case PrimitiveKind::Cylinder: return cylinder(k);
        case PrimitiveKind::Sphere: return sphere(k);
        case PrimitiveKind::Capsule: return capsule(k);
        case PrimitiveKind::Plane: return plane();
        case PrimitiveKind::Wedge: return wedge();
    }
    return box();
}

}  // namespace engine

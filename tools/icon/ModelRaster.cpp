/*
 * Draws models into a square picture on the CPU, without a graphics device. The constructor sets
 * up a grid finer than the picture and one mesh per primitive kind; draw() projects each part's
 * mesh and hands its triangles to triangle(), which keeps the nearest surface at each sample and
 * colours it through shade(). Colour, coverage and depth live in three buffers of the same layout,
 * and successive draws add to them, so models hide one another correctly whatever their order.
 * rgba() comes last and averages the samples into pixels without changing the buffers.
 */
#include "ModelRaster.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/DrawItem.h"
#include "engine/render/ModelPartItem.h"
#include "engine/render/PrimitiveMeshes.h"

namespace icon {

namespace {

// Twice the signed area of the triangle a, b, p: the sign tells on which side of the line a-b the
// point lies, and zero means on it.
float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Members are initialised in the order the class declares them, so pixels_ and samples_ must be
// declared before fine_, and fine_ before the buffers sized by it. With 64 pixels and 4 samples
// the grid is 256 by 256. Depth starts at 1, the far plane.
ModelRaster::ModelRaster(int pixels, int samples, Light light)
    : pixels_(std::max(1, pixels)), samples_(std::max(1, samples)), fine_(pixels_ * samples_), light_(light),
      color_(size_t(fine_) * fine_, glm::vec3(0.0f)), coverage_(size_t(fine_) * fine_, 0.0f),
      depth_(size_t(fine_) * fine_, 1.0f) {
    // draw() indexes this list by the kind's number, so the kinds must run from 0 without gaps and
    // Wedge must stay the last; a kind added after it would read past the end.
    for (int k = 0; k <= int(engine::PrimitiveKind::Wedge); ++k) {
        meshes_.push_back(engine::makePrimitiveMesh(engine::PrimitiveKind(k)));
    }
}

void ModelRaster::draw(const engine::Model& model, const engine::ViewSetup& view) {
    const glm::mat4 viewProjection = view.projection * view.view;
    const engine::DrawItem base;  // white: every part keeps the model's own paint
    for (const engine::ModelPart& part : model.parts) {
        const engine::DrawItem item =
            engine::modelPartItem(base, part, engine::modelPartMatrix(part), false, glm::vec2(1.0f));
        // The inverse transpose keeps normals perpendicular to the surface when a part is scaled
        // unevenly.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.world));
        const engine::MeshData& mesh = meshes_[size_t(item.mesh)];
        std::vector<Corner> corners;
        corners.reserve(mesh.vertices.size());
        bool behind = false;
        for (const engine::MeshVertex& v : mesh.vertices) {
            const glm::vec4 world = item.world * glm::vec4(v.position, 1.0f);
            const glm::vec4 clip = viewProjection * world;
            behind = behind || clip.w <= 1e-6f;
            const glm::vec3 ndc = glm::vec3(clip) / clip.w;
            // Maps -1..1 to the fine grid with y turned over: ndc.y = 1 is the top row's edge, 0.
            // The stored 1/w is needed later to interpolate with perspective.
            corners.push_back({glm::vec3((ndc.x * 0.5f + 0.5f) * float(fine_), (0.5f - ndc.y * 0.5f) * float(fine_), ndc.z),
                               1.0f / clip.w, glm::vec3(world), normalMatrix * v.normal});
        }
        // The picture's camera frames the whole model in front of it; a part behind it
        // would be a fault of the framing, and is left out rather than drawn inside out.
        if (behind) continue;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Corner& a = corners[mesh.indices[i]];
            const Corner& b = corners[mesh.indices[i + 1]];
            const Corner& c = corners[mesh.indices[i + 2]];
            glm::vec3 face = glm::cross(b.world - a.world, c.world - a.world);
            // Mirroring reverses the winding, and with it the cross product.
            if (item.mirrored) face = -face;
            triangle(a, b, c, face, view.eye, glm::vec3(item.color), item.emission);
        }
    }
}

void ModelRaster::triangle(const Corner& a, const Corner& b, const Corner& c, glm::vec3 faceNormal, glm::vec3 eye,
                           glm::vec3 color, glm::vec3 emission) {
    const glm::vec2 pa(a.screen), pb(b.screen), pc(c.screen);
    const float area = edge(pa, pb, pc);
    // A triangle seen edge-on covers nothing, and its area is the divisor below.
    if (std::abs(area) < 1e-8f) return;
    // Seen from behind (a plane from below, the inside of an open shape), a surface is
    // lit on the side that faces the camera, as the game's shader does.
    const bool fromBehind = glm::dot(faceNormal, eye - a.world) < 0.0f;
    // Clamped to the grid; for a triangle wholly outside, the range is empty and the loops don't
    // run.
    const int x0 = std::max(0, int(std::floor(std::min({pa.x, pb.x, pc.x}))));
    const int x1 = std::min(fine_ - 1, int(std::ceil(std::max({pa.x, pb.x, pc.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({pa.y, pb.y, pc.y}))));
    const int y1 = std::min(fine_ - 1, int(std::ceil(std::max({pa.y, pb.y, pc.y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            // Barycentric weights, the same sign as the area inside whichever way it winds.
            const float wa = edge(pb, pc, p) / area, wb = edge(pc, pa, p) / area, wc = edge(pa, pb, p) / area;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
            const float z = wa * a.screen.z + wb * b.screen.z + wc * c.screen.z;
            const size_t at = size_t(y) * size_t(fine_) + size_t(x);
            // Drops what is nearer than the near plane or not strictly nearer than the surface
            // already there. At equal depth the first one drawn stays.
            if (z < -1.0f || z >= depth_[at]) continue;
            // Normals vary with perspective across the triangle, not linearly on screen.
            const float ka = wa * a.inverseW, kb = wb * b.inverseW, kc = wc * c.inverseW;
            // Corners nearer the camera weigh more: halfway on screen between corners with 1/w of
            // 1 and 0.5, the weights are 2/3 and 1/3.
            glm::vec3 n = (a.normal * ka + b.normal * kb + c.normal * kc) / (ka + kb + kc);
            if (fromBehind) n = -n;
            depth_[at] = z;
            color_[at] = shade(n, color, emission);
            coverage_[at] = 1.0f;
        }
    }
}

glm::vec3 ModelRaster::shade(glm::vec3 normal, glm::vec3 color, glm::vec3 emission) const {
    const glm::vec3 n = glm::normalize(normal);
    // sunDirection points the way the light travels, so it is negated to point at the sun.
    // Surfaces turned away get no sunlight, only ambient.
    const float diffuse = std::max(glm::dot(n, -light_.sunDirection), 0.0f);
    // Straight up takes the sky colour, straight down the ground colour, and a wall half of each.
    const glm::vec3 ambient = glm::mix(light_.ambientGround, light_.ambientSky, n.y * 0.5f + 0.5f);
    return color * (ambient + light_.sunColor * diffuse) + emission;
}

std::vector<uint8_t> ModelRaster::rgba() const {
    std::vector<uint8_t> out(size_t(pixels_) * size_t(pixels_) * 4);
    const float perPixel = float(samples_ * samples_);
    for (int y = 0; y < pixels_; ++y) {
        for (int x = 0; x < pixels_; ++x) {
            glm::vec3 sum(0.0f);
            float covered = 0.0f;
            for (int sy = 0; sy < samples_; ++sy) {
                for (int sx = 0; sx < samples_; ++sx) {
                    const size_t at = size_t(y * samples_ + sy) * size_t(fine_) + size_t(x * samples_ + sx);
                    // Clamped before averaging, so an overbright sample can't outweigh its
                    // neighbours along an edge.
                    sum += glm::clamp(color_[at], 0.0f, 1.0f) * coverage_[at];
                    covered += coverage_[at];
                }
            }
            uint8_t* px = &out[(size_t(y) * size_t(pixels_) + size_t(x)) * 4];
            // Dividing by the covered samples alone keeps edges from darkening towards black; the
            // alpha carries the coverage instead. With 4 of 16 samples covered, the colour is the
            // mean of those 4 and the alpha is 0.25, stored as 64.
            const glm::vec3 straight = covered > 0.0f ? sum / covered : glm::vec3(0.0f);
            px[0] = toByte(straight.r);
            px[1] = toByte(straight.g);
            px[2] = toByte(straight.b);
            px[3] = toByte(covered / perPixel);
        }
    }
    return out;
}

}  // namespace icon

/*
 * Turns triangles and solid boxes into a tiled Detour navigation mesh. The input is first
 * flattened into one read-only soup with slopes already judged; from it each tile is voxelised,
 * filtered, shrunk by the agent's radius, split into regions and packed into a block of Detour
 * data. Several threads take tile numbers from a shared counter and write to separate result
 * slots; once they have joined, the calling thread adds the blocks to the mesh. One tile's error
 * fails the whole build, and the mesh is handed out only on success.
 */
#include "engine/world/nav/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vec4.hpp>
#include <glm/trigonometric.hpp>

#include "engine/world/nav/NavBuildSettings.h"
#include "engine/world/nav/NavGeometry.h"

namespace engine {

namespace {

// Detour packs tile, polygon and salt into 32-bit references and wants at least 10
// salt bits; 22 bits are left for tiles and polygons together.
constexpr int kRefBits = 22;
constexpr int kMaxTileBits = 14;
constexpr int kMaxBuildThreads = 8;

// Passes each Recast object to its own free function, so the early returns in buildTile release
// whatever was allocated so far.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

int bitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

// The geometry in the layout Recast reads, with each triangle's footprint so a tile
// rasterises only what touches it.
struct Soup {
    // All vertices are kept, also those of dropped triangles, so the indices in tris stay valid.
    std::vector<float> verts;
    // Three indices per kept triangle; areas and footprints hold one entry for each, in the same
    // order.
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    std::vector<std::array<float, 4>> footprints;  // min x, min z, max x, max z
    struct Solid {
        glm::mat4 worldToUnit;
        glm::vec3 lo, hi;  // world bounds
        unsigned char area;
    };
    std::vector<Solid> solids;
    // Bounds of the kept triangles alone; solids do not widen them. They set the origin and size
    // of the tile grid.
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
};

Soup prepare(const NavGeometry& g, const NavBuildSettings& s,
             const std::array<unsigned char, NavMeshBuilder::kAreaSlots>& recastArea) {
    Soup soup;
    soup.verts.reserve(g.vertices().size() * 3);
    for (const glm::vec3& v : g.vertices()) soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
    const float minUp = std::cos(glm::radians(s.agentMaxSlope));
    bool first = true;
    for (size_t t = 0; t < g.triangleCount(); ++t) {
        const uint32_t* idx = &g.indices()[t * 3];
        const glm::vec3& a = g.vertices()[idx[0]];
        const glm::vec3& b = g.vertices()[idx[1]];
        const glm::vec3& c = g.vertices()[idx[2]];
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        if (!(len > 0.0f)) continue;  // degenerate: covers nothing
        unsigned char area = recastArea[static_cast<size_t>(g.areas()[t])];
        // With a 45 degree limit minUp is about 0.707. The absolute value makes the winding
        // irrelevant, and a steep triangle stays in the soup with a null area because it still has
        // to block.
        if (std::abs(n.y) / len < minUp) area = RC_NULL_AREA;  // too steep: a wall
        soup.tris.insert(soup.tris.end(), {int(idx[0]), int(idx[1]), int(idx[2])});
        soup.areas.push_back(area);
        soup.footprints.push_back({std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}), std::max({a.x, b.x, c.x}),
                                   std::max({a.z, b.z, c.z})});
        for (const glm::vec3* p : {&a, &b, &c}) {
            for (int k = 0; k < 3; ++k) {
                soup.bmin[k] = first ? (*p)[k] : std::min(soup.bmin[k], (*p)[k]);
                soup.bmax[k] = first ? (*p)[k] : std::max(soup.bmax[k], (*p)[k]);
            }
            first = false;
        }
    }
    for (const NavGeometry::Solid& solid : g.solids()) {
        const glm::mat4& m = solid.unitToWorld;
        if (!(std::abs(glm::determinant(m)) > 1e-12f)) continue;  // squashed flat: its surfaces suffice
        Soup::Solid prep{glm::inverse(m), glm::vec3(std::numeric_limits<float>::max()),
                         glm::vec3(std::numeric_limits<float>::lowest()), recastArea[size_t(solid.area)]};
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner(glm::vec3(m * glm::vec4(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f,
                                                           i & 4 ? 0.5f : -0.5f, 1.0f)));
            prep.lo = glm::min(prep.lo, corner);
            prep.hi = glm::max(prep.hi, corner);
        }
        // The top of the solid is floor only if its most upward face is flat enough.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
        float up = 0.0f;
        // The columns of the inverse transpose point along the face normals, also under uneven
        // scale. A cube tipped 30 degrees about one horizontal axis gets up = 0.866.
        for (int axis = 0; axis < 3; ++axis) up = std::max(up, std::abs(glm::normalize(normals[axis]).y));
        if (up < minUp) prep.area = RC_NULL_AREA;
        soup.solids.push_back(prep);
    }
    return soup;
}

// Fills the columns a solid box covers, so nothing inside it counts as floor. Run
// after the triangles: when spans merge, the later one decides the area of a top
// that moved up.
void fillSolids(rcContext& ctx, const Soup& soup, rcHeightfield& hf, int mergeThreshold) {
    const float cs = hf.cs;
    const float ch = hf.ch;
    for (const Soup::Solid& solid : soup.solids) {
        // The cells under the solid's bounds, cut to this tile's field; a solid outside it gives
        // an empty range. hf.height counts cells along z.
        const int x0 = std::max(0, int(std::floor((solid.lo.x - hf.bmin[0]) / cs)));
        const int x1 = std::min(hf.width - 1, int(std::floor((solid.hi.x - hf.bmin[0]) / cs)));
        const int z0 = std::max(0, int(std::floor((solid.lo.z - hf.bmin[2]) / cs)));
        const int z1 = std::min(hf.height - 1, int(std::floor((solid.hi.z - hf.bmin[2]) / cs)));
        // The vertical line through a cell centre, in the unit cube's space: a + t b.
        const glm::vec3 b(solid.worldToUnit * glm::vec4(0, 1, 0, 0));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                // Taken at world height 0, so t is itself a world height. For an upright box 2 m
                // tall centred at y = 3, a.y is -1.5 and b.y is 0.5, which gives t from 2 to 4.
                const glm::vec3 a(solid.worldToUnit *
                                  glm::vec4(hf.bmin[0] + (float(x) + 0.5f) * cs, 0, hf.bmin[2] + (float(z) + 0.5f) * cs, 1));
                float tmin = std::numeric_limits<float>::lowest();
                float tmax = std::numeric_limits<float>::max();
                for (int k = 0; k < 3 && tmin <= tmax; ++k) {
                    // The line runs parallel to this pair of faces, so it is either between them
                    // all the way or outside; outside makes the interval empty.
                    if (std::abs(b[k]) < 1e-9f) {
                        if (std::abs(a[k]) > 0.5f) tmin = tmax + 1.0f;
                        continue;
                    }
                    float t1 = (-0.5f - a[k]) / b[k];
                    float t2 = (0.5f - a[k]) / b[k];
                    if (t1 > t2) std::swap(t1, t2);
                    tmin = std::max(tmin, t1);
                    tmax = std::min(tmax, t2);
                }
                if (tmin > tmax) continue;
                // Heights become whole cells above the bottom of the field, rounded outward: with
                // 0.25 m cells and a bottom at 0, a solid from 2 to 4.1 m becomes 8 to 17. The
                // clamps keep the numbers within Recast's span range and the span at least one
                // cell thick.
                const float lo = std::clamp(std::floor((tmin - hf.bmin[1]) / ch), 0.0f, float(RC_SPAN_MAX_HEIGHT - 1));
                const float hi = std::clamp(std::ceil((tmax - hf.bmin[1]) / ch), lo + 1.0f, float(RC_SPAN_MAX_HEIGHT));
                rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(lo), static_cast<unsigned short>(hi), solid.area,
                          mergeThreshold);
            }
        }
    }
}

// Shared by the building threads, so it is only read; soup and s are references and must outlive
// those threads.
struct TileJob {
    const Soup& soup;
    const NavBuildSettings& s;
    rcConfig base;
};

// Builds the Detour data of one tile; null data with an empty error when the tile
// holds no floor.
struct TileData {
    // Allocated by Detour. It has to end in addTile or dtFree, as this struct does not free it.
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
    std::string error;
};

TileData buildTile(const TileJob& job, rcContext& ctx, int tx, int ty) {
    TileData out;
    rcConfig cfg = job.base;
    const float tileWorld = float(cfg.tileSize) * cfg.cs;
    const float border = float(cfg.borderSize) * cfg.cs;
    // The field reaches a border past the tile on each side so that neighbours see the same floor
    // along their shared edge. With 64 cells of 0.25 m and a border of 5 cells, tile 1 spans 14.75
    // to 33.25 m from the origin, which is 74 cells.
    cfg.bmin[0] = job.soup.bmin[0] + float(tx) * tileWorld - border;
    cfg.bmin[1] = job.base.bmin[1];
    cfg.bmin[2] = job.soup.bmin[2] + float(ty) * tileWorld - border;
    cfg.bmax[0] = job.soup.bmin[0] + float(tx + 1) * tileWorld + border;
    cfg.bmax[1] = job.base.bmax[1];
    cfg.bmax[2] = job.soup.bmin[2] + float(ty + 1) * tileWorld + border;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (size_t t = 0; t < job.soup.areas.size(); ++t) {
        const auto& f = job.soup.footprints[t];
        if (f[2] < cfg.bmin[0] || f[0] > cfg.bmax[0] || f[3] < cfg.bmin[2] || f[1] > cfg.bmax[2]) continue;
        tris.insert(tris.end(), job.soup.tris.begin() + long(t * 3), job.soup.tris.begin() + long(t * 3 + 3));
        areas.push_back(job.soup.areas[t]);
    }
    const bool touchesSolid = std::any_of(job.soup.solids.begin(), job.soup.solids.end(), [&](const Soup::Solid& sd) {
        return sd.hi.x >= cfg.bmin[0] && sd.lo.x <= cfg.bmax[0] && sd.hi.z >= cfg.bmin[2] && sd.lo.z <= cfg.bmax[2];
    });
    if (areas.empty() && !touchesSolid) return out;

    HeightfieldPtr hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        out.error = "out of memory for a height field";
        return out;
    }
    const int nverts = int(job.soup.verts.size() / 3);
    if (!rcRasterizeTriangles(&ctx, job.soup.verts.data(), nverts, tris.data(), areas.data(), int(areas.size()), *hf,
                              cfg.walkableClimb)) {
        out.error = "rasterising failed";
        return out;
    }
    fillSolids(ctx, job.soup, *hf, cfg.walkableClimb);
    // These change span areas, so they run before compacting. The first lets the agent step onto
    // low obstacles and goes first so that what it admits must still pass the ledge and headroom
    // filters.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
        out.error = "compacting the height field failed";
        return out;
    }
    hf.reset();
    // Erosion comes first so that regions and outlines already keep the agent's radius from walls;
    // rcBuildRegions needs the distance field made just before it.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        out.error = "partitioning the floor into regions failed";
        return out;
    }
    ContoursPtr cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        out.error = "tracing region outlines failed";
        return out;
    }
    if (cset->nconts == 0) return out;
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        out.error = "building polygons failed (too many vertices in one tile? lower tileSize)";
        return out;
    }
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        out.error = "sampling surface heights failed";
        return out;
    }
    // dtCreateNavMeshData refuses a tile without polygons, which would turn an empty tile into an
    // error.
    if (pmesh->npolys == 0) return out;

    for (int i = 0; i < pmesh->npolys; ++i) {
        const unsigned char a = pmesh->areas[i];
        // Area value a becomes bit a - 1, since 0 is RC_NULL_AREA: 1 gives flag 1 and 3 gives flag
        // 4. A polygon without flags matches no include mask of a dtQueryFilter.
        pmesh->flags[i] = (a != RC_NULL_AREA && a <= NavMeshBuilder::kAreaSlots)
                              ? static_cast<unsigned short>(1u << (a - 1))
                              : 0;
    }

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    p.tileX = tx;
    p.tileY = ty;
    p.tileLayer = 0;
    // rcBuildContours has already taken the border off these bounds, so they are the tile's own
    // square; cfg.bmin would shift the tile by the border.
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.walkableHeight = job.s.agentHeight;
    p.walkableRadius = job.s.agentRadius;
    p.walkableClimb = job.s.agentMaxClimb;
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    if (!dtCreateNavMeshData(&p, &out.data, &out.size)) {
        out.error = "packing a tile failed (too many vertices in one tile? lower tileSize)";
        return out;
    }
    out.polygons = pmesh->npolys;
    return out;
}

}  // namespace

void NavMeshBuilder::freeMesh(dtNavMesh* mesh) { dtFreeNavMesh(mesh); }

NavMeshBuilder::Result NavMeshBuilder::build(const NavGeometry& geometry, const NavBuildSettings& s,
                                             const std::array<unsigned char, kAreaSlots>& recastArea) {
    Result result;
    const Soup soup = prepare(geometry, s, recastArea);
    if (std::none_of(soup.areas.begin(), soup.areas.end(), [](unsigned char a) { return a != RC_NULL_AREA; })) {
        result.error = "no walkable triangle (flat enough and of a walkable area) in the geometry";
        return result;
    }

    rcConfig base{};
    base.cs = s.cellSize;
    base.ch = s.cellHeight;
    base.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up while climb rounds down, so rounding errs toward less passable
    // floor. With 0.25 m cells an agent 1.8 m tall needs 8 cells, and a 0.4 m climb becomes 1.
    base.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
    base.walkableClimb = int(std::floor(s.agentMaxClimb / s.cellHeight));
    base.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
    base.maxEdgeLen = int(s.maxEdgeLength / s.cellSize);
    base.maxSimplificationError = s.maxSimplificationError;
    // The setting is the side of a square and Recast wants its area in cells, so 8 becomes 64.
    base.minRegionArea = int(s.minRegionArea * s.minRegionArea);
    base.mergeRegionArea = int(s.mergeRegionArea * s.mergeRegionArea);
    base.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    base.tileSize = s.tileSize;
    // Erosion also eats inward from the edge of the field, so the border has to be wider than the
    // radius to keep that away from the tile itself.
    base.borderSize = base.walkableRadius + 3;
    base.width = base.tileSize + base.borderSize * 2;
    base.height = base.width;
    base.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    base.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    // Room below the lowest and above the highest triangle, so flat ground still has
    // a height range and the clearance above the top floor is known to be free.
    base.bmin[1] = soup.bmin[1] - s.cellHeight;
    base.bmax[1] = soup.bmax[1] + s.agentHeight + s.cellHeight;
    // Recast stores span heights in a few bits: RC_SPAN_MAX_HEIGHT is 8191, so 0.1 m cells allow
    // about 819 m.
    if ((base.bmax[1] - base.bmin[1]) / s.cellHeight >= float(RC_SPAN_MAX_HEIGHT)) {
        result.error = "the geometry is too tall for the cell height; raise cellHeight";
        return result;
    }

    const double tileWorld = double(s.tileSize) * s.cellSize;
    // The small addition gives an extent that is an exact multiple one tile more: 32 m over 16 m
    // tiles makes 3.
    const double tilesX = std::ceil((double(soup.bmax[0]) - soup.bmin[0]) / tileWorld + 1e-9);
    const double tilesZ = std::ceil((double(soup.bmax[2]) - soup.bmin[2]) / tileWorld + 1e-9);
    const double tileCount = std::max(1.0, tilesX) * std::max(1.0, tilesZ);
    // Compared as doubles, before the casts below, so a huge extent cannot overflow int.
    if (tileCount > double(1 << kMaxTileBits)) {
        result.error = "the geometry spans more than " + std::to_string(1 << kMaxTileBits) +
                       " tiles; raise tileSize or cellSize";
        return result;
    }
    const int tw = std::max(1, int(tilesX));
    const int th = std::max(1, int(tilesZ));
    const int tileBits = bitsFor(tw * th);
    // Bits the tiles leave over go to polygons, up to 16. 100 tiles take 7 bits and leave 15, so
    // 32768 polygons per tile; 20 tiles leave 17, cut to 16.
    const int maxPolys = 1 << std::min(16, kRefBits - tileBits);

    MeshPtr mesh(dtAllocNavMesh(), &NavMeshBuilder::freeMesh);
    dtNavMeshParams params{};
    // Must be the same origin and tile size that buildTile uses, or lookups by position would
    // search the wrong tile.
    rcVcopy(params.orig, soup.bmin);
    params.tileWidth = float(tileWorld);
    params.tileHeight = float(tileWorld);
    params.maxTiles = tw * th;
    params.maxPolys = maxPolys;
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        result.error = "the navigation mesh could not be set up";
        return result;
    }

    // Tiles are independent until they join the mesh, so a town's worth of them is
    // voxelised on several threads; joining stays on this one, in tile order.
    const TileJob job{soup, s, base};
    const int tileTotal = tw * th;
    std::vector<TileData> tiles(static_cast<size_t>(tileTotal));
    std::atomic<int> next{0};
    // Each pass claims the next number from the counter, so a thread with easy tiles simply takes
    // more. In a grid 5 wide, number 7 is column 2, row 1. Slots differ, so writing needs no lock.
    const auto work = [&] {
        rcContext ctx(false);
        for (int i = next++; i < tileTotal; i = next++) tiles[size_t(i)] = buildTile(job, ctx, i % tw, i / tw);
    };
    // hardware_concurrency may return 0, which the lower bound turns into 1; the calling thread is
    // part of the count.
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(kMaxBuildThreads, tileTotal));
    {
        // The jthreads join when this block ends, so the tiles are finished before the loop below
        // reads them.
        std::vector<std::jthread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
    }
    for (int i = 0; i < tileTotal; ++i) {
        TileData& tile = tiles[size_t(i)];
        std::string error;
        if (!tile.error.empty()) {
            error = "tile " + std::to_string(i % tw) + "," + std::to_string(i / tw) + ": " + tile.error;
        } else if (!tile.data) {
            continue;
        } else if (tile.polygons > maxPolys) {
            error = "a tile holds more polygons than references allow; lower tileSize";
        } else if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            error = "a tile could not be added to the mesh";
        } else {
            tile.data = nullptr;  // the mesh owns it now
            result.tiles += 1;
            result.polygons += tile.polygons;
            continue;
        }
        // Frees the blocks not yet handed over, the failed one included. Those the mesh took are
        // null here and go with the mesh when it is destroyed on return.
        for (TileData& rest : tiles) dtFree(rest.data);
        result.error = error;
        return result;
    }
    if (result.polygons == 0) {
        result.error = "no floor is left once the agent's radius and height are taken into account";
        return result;
    }
    result.mesh = std::move(mesh);
    result.boundsMin = glm::vec3(soup.bmin[0], soup.bmin[1], soup.bmin[2]);
    result.boundsMax = glm::vec3(soup.bmax[0], soup.bmax[1], soup.bmax[2]);
    return result;
}

}  // namespace engine

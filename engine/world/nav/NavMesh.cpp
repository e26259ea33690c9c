/*
 * Builds a Detour navigation mesh from tagged geometry and answers nearest-point and path
 * questions on it. A build either takes back the mesh of the previous identical build or has
 * NavMeshBuilder make one, then pairs it with a query object, whose presence is what counts as
 * being built. clear parks the mesh in last_ for the next build instead of freeing it. Walkability
 * is baked into the mesh, while area costs are read from the area table for each query, so a
 * changed cost works without a rebuild. Area index i is stored as i + 1 on the Recast and Detour
 * side.
 */
#include "engine/world/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/MathHelpers.h"
#include "engine/core/Runtime.h"
#include "engine/world/nav/NavGeometry.h"
#include "engine/world/nav/NavMeshBuilder.h"

namespace engine {

namespace {

// Size of the search's node pool. A search that runs out of nodes before reaching the goal ends in
// a partial path.
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 2048;
// How far from the mesh the ends of a path may lie and still be taken as on it.
const glm::vec3 kPathEndExtents{2.0f, 4.0f, 2.0f};
// The first search box of samplePosition; most callers ask about points near the
// mesh, so a small box answers them without touching far tiles.
constexpr float kFirstSampleRadius = 2.0f;
// Heights of the mesh surface differ from the geometry by up to a cell or two.
constexpr float kBoundsMargin = 1.0f;

// Streams the polygons of a box and keeps the one whose surface is nearest a point,
// by straight-line distance.
class NearestInBox final : public dtPolyQuery {
public:
    // Keeps a reference and a pointer, not copies, so the query and the point must outlive the
    // search.
    NearestInBox(const dtNavMeshQuery& q, const float* point) : q_(q), point_(point) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        // Detour delivers the polygons in batches, so the best result carries over from one call
        // to the next. Of equally near surfaces the first one stays.
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(q_.closestPointOnPoly(refs[i], point_, closest, nullptr))) continue;
            const float d = dtVdistSqr(closest, point_);
            if (!found || d < bestSq) {
                found = true;
                bestSq = d;
                best = glm::vec3(closest[0], closest[1], closest[2]);
            }
        }
    }
    bool found = false;
    float bestSq = std::numeric_limits<float>::infinity();
    glm::vec3 best{0.0f};

private:
    const dtNavMeshQuery& q_;
    const float* point_;
};

}  // namespace

// What the last build was made from, and the mesh it made while no mesh is in use:
// the town's scene is loaded again after every level, and its mesh comes out the same
// from the same geometry, so it is kept rather than built again.
struct NavMesh::LastBuild {
    NavGeometry geometry;
    NavBuildSettings settings;
    std::array<unsigned char, NavMeshBuilder::kAreaSlots> recastArea{};
    // Null while the mesh is in use: ownership moves between here and Detour::mesh, so the two
    // never hold the same mesh.
    NavMeshBuilder::MeshPtr idleMesh{nullptr, &NavMeshBuilder::freeMesh};
    int tiles = 0;
    int polygons = 0;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    // Costs are left out on purpose, as they do not shape the mesh. The geometry comes last
    // because it is the longest comparison and is skipped once anything else differs.
    bool sameAs(const NavGeometry& g, const NavBuildSettings& s,
                const std::array<unsigned char, NavMeshBuilder::kAreaSlots>& areas) const {
        return settings == s && recastArea == areas && geometry == g;
    }
};

// The mesh is declared before the query, so destruction runs the other way round and the query
// goes while its mesh still exists.
struct NavMesh::Detour {
    NavMeshBuilder::MeshPtr mesh{nullptr, &NavMeshBuilder::freeMesh};
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{nullptr, &dtFreeNavMeshQuery};
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};

    // Only the low 16 bits of the mask count, as Detour's polygon flags are 16 bits wide; a mask
    // of -1 gives 0xFFFF and includes every flag. Costs are set at i + 1 to match the numbering
    // build uses.
    dtQueryFilter filter(const std::array<Area, kMaxAreas>& areas, int mask) const {
        dtQueryFilter f;
        f.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(mask) & 0xFFFFu));
        f.setExcludeFlags(0);
        for (int i = 0; i < kMaxAreas; ++i) {
            if (areas[size_t(i)].walkable) f.setAreaCost(i + 1, areas[size_t(i)].cost);
        }
        return f;
    }
};

NavMesh::NavMesh() : detour_(std::make_unique<Detour>()) {
    areas_[kWalkableArea] = Area{"Walkable", 1.0f, true};
    areas_[kNothingArea] = Area{"Nothing", 1.0f, false};
}

// Defined here because the unique_ptr members need the complete Detour and LastBuild types to
// delete them.
NavMesh::~NavMesh() = default;

NavMesh& NavMesh::current() { return Runtime::current().service<NavMesh>(); }

int NavMesh::areaFromName(std::string_view name) const {
    // An empty name marks a free slot, so without this check an empty query would find one and
    // report it as an area.
    if (name.empty()) return -1;
    for (int i = 0; i < kMaxAreas; ++i) {
        if (areas_[size_t(i)].name == name) return i;
    }
    return -1;
}

// Defining a walkable name again only changes its cost and keeps its index, so geometry already
// tagged with it stays valid. A new name takes the first free slot. The result is -1 for bad
// input, for a non-walkable area or when no slot is left. Costs below 1 are refused because
// Detour's search estimates the remaining way by plain distance, which must not exceed the real
// cost.
int NavMesh::defineArea(const std::string& name, float cost) {
    if (name.empty() || !std::isfinite(cost) || cost < 1.0f) return -1;
    const int existing = areaFromName(name);
    if (existing >= 0) {
        if (!areas_[size_t(existing)].walkable) return -1;
        areas_[size_t(existing)].cost = cost;
        return existing;
    }
    for (int i = 0; i < kMaxAreas; ++i) {
        if (areas_[size_t(i)].name.empty()) {
            areas_[size_t(i)] = Area{name, cost, true};
            return i;
        }
    }
    return -1;
}

const std::string& NavMesh::areaName(int area) const {
    static const std::string none;
    return area >= 0 && area < kMaxAreas ? areas_[size_t(area)].name : none;
}

bool NavMesh::isWalkableArea(int area) const { return area >= 0 && area < kMaxAreas && areas_[size_t(area)].walkable; }

// Zero cannot be a real cost, since defineArea accepts nothing below 1, so it marks an unknown or
// non-walkable area.
float NavMesh::areaCost(int area) const { return isWalkableArea(area) ? areas_[size_t(area)].cost : 0.0f; }

bool NavMesh::build(const NavGeometry& geometry, const NavBuildSettings& settings, std::string* error) {
    auto fail = [&](const std::string& why) {
        log::warn("navigation mesh not built: {}", why);
        if (error) *error = why;
        return false;
    };
    // The checks from here to the builder call return before detour_ is touched, so bad input
    // leaves the mesh in use as it was.
    if (std::string why = settings.validate(); !why.empty()) return fail(why);
    if (std::string why = geometry.validate(); !why.empty()) return fail(why);
    // Non-walkable areas pass as long as they are named, since blocking geometry is valid input.
    const auto defined = [this](int area) { return area >= 0 && area < kMaxAreas && !areas_[size_t(area)].name.empty(); };
    for (size_t t = 0; t < geometry.triangleCount(); ++t) {
        if (!defined(geometry.areas()[t]))
            return fail("triangle " + std::to_string(t) + " has area " + std::to_string(geometry.areas()[t]) +
                        ", which is not a defined navigation area");
    }
    for (size_t i = 0; i < geometry.solids().size(); ++i) {
        if (!defined(geometry.solids()[i].area))
            return fail("solid box " + std::to_string(i) + " has area " + std::to_string(geometry.solids()[i].area) +
                        ", which is not a defined navigation area");
    }
    std::array<unsigned char, NavMeshBuilder::kAreaSlots> recastArea{};
    // Recast reserves 0 for surfaces that cannot be walked on, hence the shift by one: walkable
    // area 0 becomes 1, area 3 becomes 4.
    for (int i = 0; i < kMaxAreas; ++i) recastArea[size_t(i)] = areas_[size_t(i)].walkable ? uint8_t(i + 1) : 0;

    NavMeshBuilder::Result built;
    if (last_ && last_->sameAs(geometry, settings, recastArea) && (last_->idleMesh || isBuilt())) {
        // The same mesh again: the one kept since the last clear, or the one in use.
        if (last_->idleMesh) {
            built.mesh = std::move(last_->idleMesh);
        } else {
            detour_->query.reset();
            built.mesh = std::move(detour_->mesh);
        }
        built.tiles = last_->tiles;
        built.polygons = last_->polygons;
        built.boundsMin = last_->boundsMin;
        built.boundsMax = last_->boundsMax;
    } else {
        built = NavMeshBuilder::build(geometry, settings, recastArea);
        if (!built.mesh) return fail(built.error);
        if (!last_) last_ = std::make_unique<LastBuild>();
        // The inputs are copied whole, so the caller may change or drop its geometry and the next
        // build can still compare exactly.
        last_->geometry = geometry;
        last_->settings = settings;
        last_->recastArea = recastArea;
        // A mesh still parked here came from the earlier inputs and no longer matches the ones
        // just recorded.
        last_->idleMesh.reset();
        last_->tiles = built.tiles;
        last_->polygons = built.polygons;
        last_->boundsMin = built.boundsMin;
        last_->boundsMax = built.boundsMax;
    }

    // The query keeps the mesh's address. Moving the owning pointer into detour_ below does not
    // move the mesh itself, so the query stays valid.
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(), &dtFreeNavMeshQuery);
    if (!query || dtStatusFailed(query->init(built.mesh.get(), kQueryNodes)))
        return fail("the path search could not be set up");

    // The query refers to the mesh, so it goes first when either is replaced.
    detour_->query.reset();
    detour_->mesh = std::move(built.mesh);
    detour_->query = std::move(query);
    detour_->boundsMin = built.boundsMin - glm::vec3(kBoundsMargin);
    detour_->boundsMax = built.boundsMax + glm::vec3(kBoundsMargin);
    settings_ = settings;
    tiles_ = built.tiles;
    polygons_ = built.polygons;
    // Changes with each successful build and each effective clear, even when the same mesh comes
    // back.
    ++generation_;
    if (error) error->clear();
    return true;
}

void NavMesh::clear() {
    // Clearing twice must not go on: the second pass would overwrite the parked mesh with an empty
    // pointer.
    if (!isBuilt()) return;
    detour_->query.reset();
    if (last_) {
        last_->idleMesh = std::move(detour_->mesh);
    } else {
        detour_->mesh.reset();
    }
    tiles_ = 0;
    polygons_ = 0;
    ++generation_;
}

bool NavMesh::isBuilt() const { return detour_->query != nullptr; }

std::optional<glm::vec3> NavMesh::samplePosition(const glm::vec3& point, float maxDistance, int areaMask) const {
    if (!isBuilt() || !isFinite(point) || std::isnan(maxDistance) || maxDistance < 0.0f) return std::nullopt;
    const dtQueryFilter filter = detour_->filter(areas_, areaMask);
    if (filter.getIncludeFlags() == 0) return std::nullopt;

    // Grow the box until the nearest surface found lies inside it: nothing outside a
    // box of half size h can be nearer than h.
    float h = std::min(maxDistance, kFirstSampleRadius);
    for (;;) {
        // Clipping to the mesh bounds keeps large boxes from covering empty space. If lo passes hi
        // on some axis, the box misses the mesh altogether and only growing can help.
        const glm::vec3 lo = glm::max(point - glm::vec3(h), detour_->boundsMin);
        const glm::vec3 hi = glm::min(point + glm::vec3(h), detour_->boundsMax);
        if (lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z) {
            const glm::vec3 c = (lo + hi) * 0.5f;
            const glm::vec3 e = (hi - lo) * 0.5f;
            const float p[3] = {point.x, point.y, point.z};
            NearestInBox nearest(*detour_->query, p);
            detour_->query->queryPolygons(&c.x, &e.x, &filter, &nearest);
            // A polygon that merely touches the box can be nearest at a point farther away than h.
            // With h = 2 and a hit at 2.5, something at 2.2 may lie just outside, so the search
            // goes on with h = 8.
            if (nearest.found && nearest.bestSq <= h * h) return nearest.best;
            // Once the box holds the whole mesh a bigger one finds nothing new.
            if (lo == detour_->boundsMin && hi == detour_->boundsMax) {
                if (nearest.found && nearest.bestSq <= maxDistance * maxDistance) return nearest.best;
                return std::nullopt;
            }
        }
        if (h >= maxDistance) return std::nullopt;
        h = std::min(maxDistance, h * 4.0f);
    }
}

// Unlike samplePosition, this makes a single search in a box of the given half extents and does
// not limit the straight-line distance.
std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& point, const glm::vec3& halfExtents, int areaMask) const {
    if (!isBuilt() || !isFinite(point) || !isFinite(halfExtents)) return std::nullopt;
    if (halfExtents.x < 0.0f || halfExtents.y < 0.0f || halfExtents.z < 0.0f) return std::nullopt;
    const dtQueryFilter filter = detour_->filter(areas_, areaMask);
    if (filter.getIncludeFlags() == 0) return std::nullopt;
    dtPolyRef ref = 0;
    float out[3];
    detour_->query->findNearestPoly(&point.x, &halfExtents.x, &filter, &ref, out);
    // Finding nothing is not a failure to Detour, so the reference is tested rather than the
    // status.
    if (!ref) return std::nullopt;
    return glm::vec3(out[0], out[1], out[2]);
}

// Works in three steps: snap both ends to the mesh, find the chain of polygons between them, then
// pull a straight line through that chain to get the corners. Each early return hands back a path
// without corners.
NavPath NavMesh::findPath(const glm::vec3& from, const glm::vec3& to, int areaMask) const {
    NavPath path;
    if (!isBuilt() || !isFinite(from) || !isFinite(to)) return path;
    const dtQueryFilter filter = detour_->filter(areas_, areaMask);
    if (filter.getIncludeFlags() == 0) return path;
    dtNavMeshQuery& q = *detour_->query;

    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    q.findNearestPoly(&from.x, &kPathEndExtents.x, &filter, &startRef, startPt);
    q.findNearestPoly(&to.x, &kPathEndExtents.x, &filter, &endRef, endPt);
    if (!startRef || !endRef) return path;

    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int npolys = 0;
    const dtStatus st = q.findPath(startRef, endRef, startPt, endPt, &filter, polys.data(), &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return path;
    // The last polygon is compared as well, because a chain cut off at kMaxPathPolys stops short
    // of the goal without the partial flag.
    const bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[size_t(npolys - 1)] != endRef;
    // Pulls the end back onto the last polygon reached, so the corners do not run on to a goal the
    // chain never gets to.
    if (partial) q.closestPointOnPoly(polys[size_t(npolys - 1)], endPt, endPt, nullptr);

    // The line can turn once per shared edge, plus the two ends: 5 polygons share 4 edges, so at
    // most 6 corners fit into the 7 places.
    const int maxCorners = npolys + 2;
    std::vector<float> corners(size_t(maxCorners) * 3);
    int ncorners = 0;
    if (dtStatusFailed(q.findStraightPath(startPt, endPt, polys.data(), npolys, corners.data(), nullptr, nullptr,
                                          &ncorners, maxCorners, 0)) ||
        ncorners == 0)
        return path;
    path.corners.reserve(size_t(ncorners));
    for (int i = 0; i < ncorners; ++i)
        path.corners.emplace_back(corners[size_t(i) * 3], corners[size_t(i) * 3 + 1], corners[size_t(i) * 3 + 2]);
    path.status = partial ? NavPath::Status::Partial : NavPath::Status::Complete;
    return path;
}

}  // namespace engine

/*
 * Turns a walkable area into a Detour navigation mesh and answers nearest-point, path and slide
 * queries over it. The build has a fixed order: scanline runs fill a flat Recast grid, which is
 * divided into regions, traced into contours, cut into convex polygons and linked into a mesh of
 * one tile. Build steps report failure through Require, so the constructor throws instead of
 * leaving a half-made mesh. Queries snap their points to a polygon with Find before they search,
 * and ToGround and FromGround convert between the picture plane and the library's ground plane.
 */
#include "platform/navigation/nav_mesh.h"

#include <array>
#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "platform/navigation/walkable_area.h"

namespace Platform {
namespace {

// Bounds both the polygons crossed and the corners returned by one search; a longer way comes back
// as its first part.
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxSearchNodes = 2048;
constexpr int kMaxSlidePolygons = 32;
constexpr int kHeadroom = 3;           // cells; the least that the library accepts
constexpr float kEdgeError = 1.1f;     // cells; above 1, so that a slope becomes one edge and not a staircase
constexpr int kMaxEdgeLength = 80;     // cells; long thin polygons would mislead the path search
constexpr int kMergeRegionArea = 400;  // cells
constexpr int kMargin = 2;             // empty cells round the area
// World units that a path's ends or a slide's start may lie off the mesh. Beyond it FindPath gives
// nothing and Slide stays where it is.
constexpr float kOnMeshTolerance = 20;

// The library's objects must go back through its own free functions, so each owner carries the
// matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The library's ground is its x-z plane.
Vec3 ToGround(Vec2 point) {
    return {point.x, 0, point.y};
}
Vec2 FromGround(Vec3 point) {
    return {point.x, point.z};
}

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("no navigation mesh: cannot ") + step);
}

/// The cells whose centres are walkable, as one flat floor.
Owned<rcCompactHeightfield> Rasterise(rcContext& context, const WalkableArea& area, float cellSize) {
    const Rect bounds = area.bounds();
    // The margin moves the origin out as well as adding cells. An area 100 wide from x = 0 with
    // cells of 5 gets 20 + 4 columns, starting at x = -10.
    const Vec2 origin = bounds.min() - kMargin * cellSize;
    const int columns = CeilToInt(bounds.width / cellSize) + 2 * kMargin;
    const int rows = CeilToInt(bounds.height / cellSize) + 2 * kMargin;
    const Vec3 min = ToGround(origin) - kUp;
    const Vec3 max = ToGround(origin + Vec2(columns, rows) * cellSize) + kUp;

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, columns, rows, &min.x, &max.x, cellSize, 1), "make the grid");
    for (int row = 0; row < rows; ++row) {
        // Each row is sampled at the height of its cells' centres, hence the half.
        for (const auto run : area.RunsAt(origin.y + (static_cast<float>(row) + 0.5f) * cellSize)) {
            // Rounding both ends picks the cells whose centres lie in the run. With origin -10 and
            // cells of 5, a run from 0 to 12 gives columns 2 and 3, centred at 2.5 and 7.5; column
            // 4, centred at 12.5, stays empty.
            const int end = RoundToInt((run.right - origin.x) / cellSize);
            for (int column = RoundToInt((run.left - origin.x) / cellSize); column < end; ++column) {
                // Each span has the same height, so neighbouring cells join without a step.
                Require(rcAddSpan(&context, *field, column, row, 0, 1, RC_WALKABLE_AREA, 0), "fill the grid");
            }
        }
    }
    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroom, 1, *field, *cells), "pack the grid");
    return cells;
}

Owned<rcPolyMesh> CutIntoPolygons(const WalkableArea& area, float cellSize) {
    rcContext context(false);
    const auto cells = Rasterise(context, area, cellSize);
    // The division into regions floods outwards over these distances, so they must be computed
    // first.
    Require(rcBuildDistanceField(&context, *cells), "measure the area");
    // The second zero is the least region size: even a tiny separate island is kept. Small regions
    // are merged into neighbours where possible.
    Require(rcBuildRegions(&context, *cells, 0, 0, kMergeRegionArea), "divide the area");

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *cells, kEdgeError, kMaxEdgeLength, *contours), "trace the edges");
    // Tracing succeeds even when it finds no contour, as when the area is too thin to cover a
    // cell's centre, so emptiness needs its own check.
    Require(contours->nconts > 0, "find any ground");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons), "cut polygons");
    // The default query filter accepts only polygons with at least one flag set; at 0 no search
    // would find them.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

Owned<dtNavMesh> Link(const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    std::ranges::copy(polygons.bmin, params.bmin);
    std::ranges::copy(polygons.bmax, params.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.walkableHeight = kHeadroom;
    params.walkableClimb = 0;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "pack the polygons");
    Owned<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    const bool linked = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
    // Once init succeeds, the mesh owns the data and frees it. After a failure it still belongs to
    // this function, and must be freed before Require throws.
    if (!linked) dtFree(data);
    Require(linked, "link the polygons");
    return mesh;
}

}  // namespace

struct NavMesh::Polygons {
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    std::optional<Place> Find(Vec2 point, float reach) const {
        const Vec3 center = ToGround(point);
        // The extra unit keeps the search box from being empty when the reach is 0.
        const Vec3 extents(reach + 1);
        Place place;
        query->findNearestPoly(&center.x, &extents.x, &filter, &place.polygon, &place.point.x);
        // The box reaches farther at its corners than the allowed distance. With a reach of 20, a
        // polygon point 18 away on both axes is inside the box but about 25 away, and is refused.
        if (!place.polygon || glm::distance(FromGround(place.point), point) > reach) return std::nullopt;
        return place;
    }

    // Declared before the query, which holds a plain pointer to it, so that the query is destroyed
    // first.
    Owned<dtNavMesh> mesh{nullptr, dtFreeNavMesh};
    Owned<dtNavMeshQuery> query{dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
    dtQueryFilter filter;
};

NavMesh::NavMesh(const WalkableArea& area, float cellSize) : polygons(std::make_unique<Polygons>()) {
    // Must come before the build, which divides by the cell size.
    Require(cellSize > 0, "use that cell size");
    polygons->mesh = Link(*CutIntoPolygons(area, cellSize));
    Require(dtStatusSucceed(polygons->query->init(polygons->mesh.get(), kMaxSearchNodes)), "prepare the search");
}

// Defined here because deleting the polygons needs their complete type.
NavMesh::~NavMesh() = default;

std::optional<Vec2> NavMesh::Nearest(Vec2 point, float maxDistance) const {
    const auto place = polygons->Find(point, maxDistance);
    return place ? std::optional(FromGround(place->point)) : std::nullopt;
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
    const auto start = polygons->Find(from, kOnMeshTolerance);
    const auto goal = polygons->Find(to, kOnMeshTolerance);
    if (!start || !goal) return {};

    // The first search finds only the chain of polygons to cross; the second pulls a straight line
    // tight through it to get the corners. If the goal can't be reached, the chain ends at the
    // polygon nearest to it.
    std::array<dtPolyRef, kMaxPathPolygons> corridor{};
    int length = 0;
    polygons->query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &polygons->filter,
                              corridor.data(), &length, kMaxPathPolygons);

    // The library writes plain floats, three to a corner, so this relies on Vec3 being tightly
    // packed.
    std::array<Vec3, kMaxPathPolygons> corners{};
    int count = 0;
    polygons->query->findStraightPath(&start->point.x, &goal->point.x, corridor.data(), length, &corners[0].x, nullptr,
                                      nullptr, &count, kMaxPathPolygons);
    std::vector<Vec2> path;
    // Corner 0 is the snapped start, which callers don't get.
    for (int i = 1; i < count; ++i) path.push_back(FromGround(corners[i]));
    return path;
}

Vec2 NavMesh::Slide(Vec2 from, Vec2 to) const {
    const auto start = polygons->Find(from, kOnMeshTolerance);
    if (!start) return from;
    const Vec3 goal = ToGround(to);
    Vec3 reached = start->point;
    // The library insists on a buffer for the polygons it crosses, though only the end point is
    // used here.
    std::array<dtPolyRef, kMaxSlidePolygons> visited{};
    int count = 0;
    polygons->query->moveAlongSurface(start->polygon, &start->point.x, &goal.x, &polygons->filter, &reached.x,
                                      visited.data(), &count, kMaxSlidePolygons);
    return FromGround(reached);
}

}  // namespace Platform

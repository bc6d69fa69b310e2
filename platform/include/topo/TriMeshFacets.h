#pragma once

#include <array>
#include <cstdint>
#include <deque>

namespace topo::mesh {

// A triangle mesh. Appending never moves what it already holds.
template <typename Point>
struct TriMeshFacets {
    using Facet = std::array<std::int32_t, 3>; // indices into `vertices`

    std::deque<Point> vertices;
    std::deque<Facet> facets;
};

} // namespace topo::mesh

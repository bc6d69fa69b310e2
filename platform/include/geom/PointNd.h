#pragma once

#include <array>
#include <cstddef>

namespace geom {

// The coordinates in the order x, y, z.
template <std::size_t N>
using PointNd = std::array<double, N>;

} // namespace geom

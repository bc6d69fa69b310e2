// What the engine takes for a job: the members that Brask fills.
#pragma once

#include "geom/Curves.h"
#include "topo/TriMeshFacets.h"
#include "util/Parameterized.h"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace exchange {

using Mesh = topo::mesh::TriMeshFacets<geom::PointNd<3>>;
using CurveList = std::vector<boost::shared_ptr<geom::ParametricCurve<2>>>;

struct VoluMill2dInput {
    CurveList partCurves;
    CurveList materialCurves;
    util::Parameterized parameters;
};

struct VoluMill3dInput {
    boost::shared_ptr<Mesh> partMesh;
    boost::shared_ptr<Mesh> stockMesh;
    CurveList stockBoundary;
    boost::shared_ptr<Mesh> extraMesh;
    CurveList boundaryCurves;
    util::Parameterized parameters;
    std::vector<geom::PointNd<2>> points;
};

} // namespace exchange
